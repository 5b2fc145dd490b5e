// The key listener.
#include "engine/events/EventListenerKeyboard.h"

#include "engine/base/Autoreleased.h"

namespace engine {

// Creates autoreleased key listeners that share one listener ID.
EventListenerKeyboard* EventListenerKeyboard::create() {
    return autoreleased(new EventListenerKeyboard());
}

EventListenerKeyboard::EventListenerKeyboard() : EventListener(Type::Keyboard, LISTENER_ID) {}

bool EventListenerKeyboard::checkAvailable() const {
    // Either callback may still be empty on a registered listener, so test it before calling.
    return static_cast<bool>(onKeyPressed) || static_cast<bool>(onKeyReleased);
}

} // namespace engine
