// A listener for the mouse pointer hovering (moving with no button held).
#pragma once

#include "engine/events/EventListener.h"
#include "engine/math/Vec2.h"

#include <functional>

namespace engine {

class Event;

class EventListenerMouse : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__mouse";

    static EventListenerMouse* create();

    // The pointer's design point (y up).
    std::function<void(const Vec2& location, Event*)> onMouseMove;

    bool checkAvailable() const override;

private:
    EventListenerMouse();
};

} // namespace engine
