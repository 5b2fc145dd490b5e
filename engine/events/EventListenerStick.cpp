// The stick listener.
#include "engine/events/EventListenerStick.h"

#include "engine/base/Autoreleased.h"

namespace engine {

EventListenerStick* EventListenerStick::create() {
    return autoreleased(new EventListenerStick());
}

EventListenerStick::EventListenerStick() : EventListener(Type::Stick, LISTENER_ID) {}

// Checked once, on adding. The dispatcher then calls onStickMoved untested, so it must stay set
// while the listener is registered.
bool EventListenerStick::checkAvailable() const {
    return static_cast<bool>(onStickMoved);
}

} // namespace engine
