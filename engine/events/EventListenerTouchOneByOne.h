// A touch listener that sees one touch at a time: it claims a touch by returning true from
// onTouchBegan and then receives that touch's moves and its end or cancellation. With
// swallowing on, a claimed touch is not offered to the listeners below.
#pragma once

#include "engine/events/EventListener.h"

#include <functional>
#include <vector>

namespace engine {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__touch_one_by_one";

    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

    // Needs onTouchBegan.
    bool checkAvailable() const override;

    // Whether this listener claimed the touch with that id and it has not ended yet.
    bool hasClaimed(int touchId) const;

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne();

    bool _swallowTouches = false;
    std::vector<int> _claimedTouches;
};

} // namespace engine
