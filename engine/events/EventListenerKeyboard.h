// A listener for key presses and releases.
#pragma once

#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListener.h"

#include <functional>

namespace engine {

class EventListenerKeyboard : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__keyboard";

    static EventListenerKeyboard* create();

    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

    // Needs at least one of the two callbacks.
    bool checkAvailable() const override;

private:
    EventListenerKeyboard();
};

} // namespace engine
