// The hover listener.
#include "engine/events/EventListenerMouse.h"

#include "engine/base/Autoreleased.h"

namespace engine {

EventListenerMouse* EventListenerMouse::create() {
    return autoreleased(new EventListenerMouse());
}

EventListenerMouse::EventListenerMouse() : EventListener(Type::Mouse, LISTENER_ID) {}

// The dispatcher refuses a listener without onMouseMove, as it calls it untested; keep it set
// while the listener is registered.
bool EventListenerMouse::checkAvailable() const {
    return static_cast<bool>(onMouseMove);
}

} // namespace engine
