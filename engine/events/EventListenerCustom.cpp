// The listener for custom events of one name.
#include "engine/events/EventListenerCustom.h"

#include "engine/base/Autoreleased.h"

namespace engine {

// Passes the event name to the base class as the listener ID, which groups this listener with
// others of that name; invoke() then hands an event to the stored callback.
EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback) {
    return autoreleased(new EventListenerCustom(eventName, std::move(callback)));
}

EventListenerCustom::EventListenerCustom(const std::string& eventName,
                                         std::function<void(EventCustom*)> callback)
    : EventListener(Type::Custom, eventName), _callback(std::move(callback)) {}

void EventListenerCustom::invoke(EventCustom* event) const {
    // Calling an empty std::function throws, so a listener made without a callback does nothing
    // here.
    if (_callback) {
        _callback(event);
    }
}

} // namespace engine
