// Runs a screen's own re-layout each time the frame changes under it (View::kFrameChangedEvent),
// from attach to detach. A screen attaches in its onEnter and detaches in its onExit, so one that
// has gone leaves nothing behind, and one paused under a popup still follows (the listener is a
// named-event one, not bound to the paused node).
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/events/EventListenerCustom.h"

#include <functional>

namespace engine {

class FrameFollower {
public:
    FrameFollower() = default;
    FrameFollower(const FrameFollower&) = delete;
    FrameFollower& operator=(const FrameFollower&) = delete;
    ~FrameFollower() { detach(); }

    // relayout runs after every later frame change; attaching again replaces the one before.
    void attach(std::function<void()> relayout);
    void detach();
    bool isAttached() const { return _listener != nullptr; }

private:
    RefPtr<EventListenerCustom> _listener;
};

} // namespace engine
