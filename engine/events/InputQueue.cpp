// InputQueue: keeps the Touch object of every finger that is down between its phases.
#include "engine/events/InputQueue.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventMouse.h"
#include "engine/events/EventStick.h"
#include "engine/events/EventTouch.h"
#include "engine/events/Touch.h"

namespace engine {

InputQueue::InputQueue() = default;

// Defined here, where Touch is a complete type; the header only declares it.
InputQueue::~InputQueue() = default;

void InputQueue::pushTouchBegan(int id, const Vec2& point) {
    push({Kind::TouchBegan, id, point, EventKeyboard::KeyCode::KEY_NONE});
}

void InputQueue::pushTouchMoved(int id, const Vec2& point) {
    push({Kind::TouchMoved, id, point, EventKeyboard::KeyCode::KEY_NONE});
}

void InputQueue::pushTouchEnded(int id, const Vec2& point) {
    push({Kind::TouchEnded, id, point, EventKeyboard::KeyCode::KEY_NONE});
}

void InputQueue::pushTouchCancelled(int id, const Vec2& point) {
    push({Kind::TouchCancelled, id, point, EventKeyboard::KeyCode::KEY_NONE});
}

void InputQueue::pushKeyPressed(EventKeyboard::KeyCode code) {
    push({Kind::KeyPressed, 0, Vec2(), code});
}

void InputQueue::pushKeyReleased(EventKeyboard::KeyCode code) {
    push({Kind::KeyReleased, 0, Vec2(), code});
}

void InputQueue::pushHover(const Vec2& point) {
    push({Kind::Hover, 0, point, EventKeyboard::KeyCode::KEY_NONE});
}

void InputQueue::pushStick(const Vec2& tilt) {
    push({Kind::Stick, 0, tilt, EventKeyboard::KeyCode::KEY_NONE});
}

// Every push function ends here, so the observer hears each input in queue order, before the entry
// is stored.
void InputQueue::push(const Entry& entry) {
    if (_pushObserver) {
        _pushObserver(entry);
    }
    _queue.push_back(entry);
}

// Touches go without a CANCELLED event, and a later move or end of such a finger is dropped in
// deliverTouch. Raising the count stops a delivery that is running, whose entries are no longer in
// _queue.
void InputQueue::clear() {
    _queue.clear();
    _activeTouches.clear();
    ++_clearCount;
}

void InputQueue::deliverTo(EventDispatcher& dispatcher) {
    std::vector<Entry> entries;
    // Swapping the batch out lets handlers push while the loop runs: a push_back into the vector
    // being iterated could move its storage and invalidate the entry in hand.
    entries.swap(_queue);
    const unsigned clearCount = _clearCount;
    for (const Entry& entry : entries) {
        if (_clearCount != clearCount) {
            return; // a handler dropped the input (a reset of the director)
        }
        if (entry.kind == Kind::Hover) {
            EventMouse event(entry.point);
            dispatcher.dispatchEvent(&event);
        } else if (entry.kind == Kind::Stick) {
            EventStick event(entry.point);
            dispatcher.dispatchEvent(&event);
        } else if (entry.kind == Kind::KeyPressed || entry.kind == Kind::KeyReleased) {
            EventKeyboard event(entry.key, entry.kind == Kind::KeyPressed);
            dispatcher.dispatchEvent(&event);
        } else {
            deliverTouch(dispatcher, entry);
        }
    }
}

void InputQueue::deliverTouch(EventDispatcher& dispatcher, const Entry& entry) {
    auto dispatch = [&](EventTouch::EventCode code, Touch* touch) {
        EventTouch event(code, touch);
        dispatcher.dispatchEvent(&event);
    };
    auto active = _activeTouches.find(entry.touchId);
    if (entry.kind == Kind::TouchBegan) {
        if (active != _activeTouches.end()) {
            // The end of the earlier touch was lost: whoever holds it lets go first.
            RefPtr<Touch> stale = active->second;
            // Erased before the handlers run, since one that calls clear() would leave the
            // iterator dangling; the local reference keeps the touch alive through the dispatch.
            _activeTouches.erase(active);
            dispatch(EventTouch::EventCode::CANCELLED, stale);
        }
        RefPtr<Touch> touch = Touch::create(entry.touchId, entry.point);
        // Stored before the dispatch, so getActiveTouchCount already includes this finger when
        // handlers hear BEGAN.
        _activeTouches[entry.touchId] = touch;
        dispatch(EventTouch::EventCode::BEGAN, touch);
        return;
    }
    if (active == _activeTouches.end()) {
        return; // a finger that is not down (its began was dropped by clear())
    }
    RefPtr<Touch> touch = active->second;
    // Ends and cancels move the touch too, so handlers read the final point. Began at (10, 10),
    // moved to (14, 10) and ended there, it has a delta of (4, 0) at MOVED and (0, 0) at ENDED.
    touch->moveTo(entry.point);
    if (entry.kind == Kind::TouchMoved) {
        dispatch(EventTouch::EventCode::MOVED, touch);
        return;
    }
    // Handlers of the last phase already find the finger gone from the active touches, while the
    // local reference still holds the object they are given.
    _activeTouches.erase(active);
    dispatch(entry.kind == Kind::TouchEnded ? EventTouch::EventCode::ENDED
                                            : EventTouch::EventCode::CANCELLED,
             touch);
}

} // namespace engine
