// Input waiting for the next frame. Backends push touch phases and mouse hovers at design
// points (y up) and key presses as they happen; the director delivers everything at the start of a
// frame, in the order it came, so the game sees input at a fixed point of its frame.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/events/EventKeyboard.h"
#include "engine/math/Vec2.h"

#include <functional>
#include <map>
#include <vector>

namespace engine {

class EventDispatcher;
class Touch;

class InputQueue {
public:
    enum class Kind {
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCancelled,
        KeyPressed,
        KeyReleased,
        Hover,
        Stick
    };
    // One input as a backend pushed it (touchId and point for touches, point for a hover or a
    // stick's tilt, key for keys).
    struct Entry {
        Kind kind;
        int touchId;
        Vec2 point;
        EventKeyboard::KeyCode key;
    };
    // Told of every input as it is pushed, before it waits for its frame: a record of the run
    // keeps what the backend gave, so a replay can push the same.
    using PushObserver = std::function<void(const Entry&)>;

    InputQueue();
    InputQueue(const InputQueue&) = delete;
    InputQueue& operator=(const InputQueue&) = delete;
    ~InputQueue();

    // id tells fingers apart (the mouse is one finger). A began for a finger that is still
    // down first cancels the old touch; moves and ends of fingers that are not down are
    // dropped.
    void pushTouchBegan(int id, const Vec2& point);
    void pushTouchMoved(int id, const Vec2& point);
    void pushTouchEnded(int id, const Vec2& point);
    void pushTouchCancelled(int id, const Vec2& point);
    void pushKeyPressed(EventKeyboard::KeyCode code);
    void pushKeyReleased(EventKeyboard::KeyCode code);
    // The mouse pointer moved with no button held.
    void pushHover(const Vec2& point);
    // A pad's aiming stick at that tilt (EventStick).
    void pushStick(const Vec2& tilt);

    // Delivers what is queued, in order. Input pushed while delivering waits for the next
    // call.
    void deliverTo(EventDispatcher& dispatcher);
    // Drops queued input and cancels (without delivering) the touches that are down.
    void clear();

    bool empty() const { return _queue.empty(); }
    size_t size() const { return _queue.size(); }
    // Fingers down after the input delivered so far.
    size_t getActiveTouchCount() const { return _activeTouches.size(); }

    // Replaces the observer (an empty one: none).
    void setPushObserver(PushObserver observer) { _pushObserver = std::move(observer); }

private:
    void push(const Entry& entry);
    void deliverTouch(EventDispatcher& dispatcher, const Entry& entry);

    std::vector<Entry> _queue;
    PushObserver _pushObserver;
    std::map<int, RefPtr<Touch>> _activeTouches;
    unsigned _clearCount = 0; // lets a delivery notice that a handler cleared the queue
};

} // namespace engine
