// A listener for a pad's aiming stick.
#pragma once

#include "engine/events/EventListener.h"
#include "engine/math/Vec2.h"

#include <functional>

namespace engine {

class Event;

class EventListenerStick : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__stick";

    static EventListenerStick* create();

    // The stick's tilt (EventStick).
    std::function<void(const Vec2& tilt, Event*)> onStickMoved;

    bool checkAvailable() const override;

private:
    EventListenerStick();
};

} // namespace engine
