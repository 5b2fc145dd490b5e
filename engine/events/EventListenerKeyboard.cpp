// The key listener.
#include "engine/events/EventListenerKeyboard.h"

namespace engine {

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

EventListenerKeyboard::EventListenerKeyboard() : EventListener(Type::Keyboard, LISTENER_ID) {}

bool EventListenerKeyboard::checkAvailable() const {
    return static_cast<bool>(onKeyPressed) || static_cast<bool>(onKeyReleased);
}

} // namespace engine
