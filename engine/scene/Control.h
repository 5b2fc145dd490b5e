// The base of touch controls: an enabled / selected / highlighted state and lists of handlers
// per control event. A handler is named by a key so that it can be removed and added again;
// Control::handler(target, &Class::method) keys it by the method, so the same method always
// has the same key however often a handler for it is made.
#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Control : public Node {
public:
    // Bit flags: one handler may listen to several events.
    enum class EventType : unsigned {
        TOUCH_DOWN = 1u << 0,       // a touch began inside
        DRAG_INSIDE = 1u << 1,      // a claimed touch moved inside
        DRAG_OUTSIDE = 1u << 2,     // a claimed touch moved outside
        DRAG_ENTER = 1u << 3,       // a claimed touch moved back inside
        DRAG_EXIT = 1u << 4,        // a claimed touch moved out
        TOUCH_UP_INSIDE = 1u << 5,  // a claimed touch ended inside: the "click"
        TOUCH_UP_OUTSIDE = 1u << 6, // a claimed touch ended outside
        TOUCH_CANCEL = 1u << 7,     // a claimed touch was cancelled
        VALUE_CHANGED = 1u << 8,
    };
    enum class State { NORMAL, HIGHLIGHTED, DISABLED, SELECTED };

    using Callback = std::function<void(Ref* sender, EventType event)>;
    struct Handler {
        std::string key;
        Callback callback;
    };
    // A handler keyed by the method (and the class that declares it), so a subclass may name
    // a method of its base: handler(this, &Base::method) gives the same key from either.
    template <typename T, typename Declaring>
    static Handler handler(T* target, void (Declaring::*method)(Ref*, EventType)) {
        std::string key = std::string("method:") + typeid(Declaring).name() + ":";
        key.append(reinterpret_cast<const char*>(&method), sizeof method);
        Declaring* receiver = target;
        return Handler{std::move(key), [receiver, method](Ref* sender, EventType event) {
                           (receiver->*method)(sender, event);
                       }};
    }
    static Handler handler(std::string key, Callback callback) {
        return Handler{std::move(key), std::move(callback)};
    }

    // The target is not retained: it is the owner of the handler (usually the screen that
    // holds this control) and must remove its handlers or outlive the control.
    void addTargetWithActionForControlEvents(Ref* target, Handler handler, EventType events);
    // Removes the handlers of target with that key for those events. An empty key removes
    // every handler of target; a null target with an empty key every handler of the events.
    void removeTargetWithActionForControlEvents(Ref* target, const std::string& key,
                                                EventType events);
    void removeTargetWithActionForControlEvents(Ref* target, const Handler& handler,
                                                EventType events);
    // Runs the handlers of each event in order of adding. A handler may add or remove
    // handlers; the change applies from the next event.
    void sendActionsForControlEvents(EventType events);
    size_t getHandlerCount(EventType event) const;

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return _highlighted; }
    // Disabled, else highlighted, else selected, else normal.
    State getState() const;

    // Whether the touch lies inside the bounding box (in the parent's space).
    bool isTouchInside(const Touch* touch) const;
    // Whether this control and all its ancestors are visible.
    bool hasVisibleParents() const;

protected:
    Control() = default;
    // Called after the state changed, to update the look.
    virtual void needsLayout() {}

private:
    struct Entry {
        Ref* target;
        unsigned events;
        Handler handler;
    };
    std::vector<Entry> _entries;
    bool _enabled = true;
    bool _selected = false;
    bool _highlighted = false;
};

constexpr Control::EventType operator|(Control::EventType a, Control::EventType b) {
    return static_cast<Control::EventType>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

} // namespace engine
