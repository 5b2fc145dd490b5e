// A mix-in that gives a game object the game context and the timeline manager of the layout
// file it was loaded from. The egg matrix manager and every full screen derive from it.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/TimelinePlayer.h"

namespace pellora {

class Context;

class BaseNode {
public:
    virtual ~BaseNode() = default;

    // Forgets any timeline manager and fetches the application's context (none before launch
    // has set it). Returns true.
    virtual bool init();
    // The application's game context as it was at init; not owned.
    virtual Context* getContext() const { return _context; }
    // The timeline manager of the layout this object was loaded from; held with one
    // reference, none unless the layout helper set one.
    virtual engine::TimelinePlayer* getAnimationManager() const { return _animationManager.get(); }
    virtual void setAnimationManager(engine::TimelinePlayer* manager) {
        _animationManager = manager;
    }

private:
    Context* _context = nullptr;
    engine::RefPtr<engine::TimelinePlayer> _animationManager;
};

} // namespace pellora
