// A pad's aiming stick moved: its tilt, x to the right and y up, each from −1 to 1 (0, 0 when
// it is let go or the pad goes away).
#pragma once

#include "engine/events/Event.h"
#include "engine/math/Vec2.h"

namespace engine {

class EventStick : public Event {
public:
    explicit EventStick(const Vec2& tilt) : Event(Type::Stick), _tilt(tilt) {}
    const Vec2& getTilt() const { return _tilt; }

private:
    Vec2 _tilt;
};

} // namespace engine
