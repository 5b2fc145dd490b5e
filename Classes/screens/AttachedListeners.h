// Event listeners handed to a dialog by the game (a named-event listener already registered
// with the director's dispatcher): the dialog takes them off the dispatcher when it leaves
// the scene, or when it goes away without ever having been shown.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/events/EventListener.h"

#include <vector>

namespace pellora {

class AttachedListeners {
public:
    AttachedListeners() = default;
    AttachedListeners(const AttachedListeners&) = delete;
    AttachedListeners& operator=(const AttachedListeners&) = delete;
    ~AttachedListeners() { removeAll(); }

    // Held (retained), so that removing it later is safe even when someone else has
    // removed it from the dispatcher first.
    void add(engine::EventListener* listener);
    // Removes every listener from the director's dispatcher and forgets them.
    void removeAll();
    size_t size() const { return _listeners.size(); }

private:
    std::vector<engine::RefPtr<engine::EventListener>> _listeners;
};

} // namespace pellora
