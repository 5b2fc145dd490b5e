// The mouse pointer moved with no button held (a hover), at a design point (y up). A mouse with
// a button held is a touch; fingers never hover.
#pragma once

#include "engine/events/Event.h"
#include "engine/math/Vec2.h"

namespace engine {

class EventMouse : public Event {
public:
    explicit EventMouse(const Vec2& location) : Event(Type::Mouse), _location(location) {}
    const Vec2& getLocation() const { return _location; }

private:
    Vec2 _location;
};

} // namespace engine
