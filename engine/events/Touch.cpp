// One finger's positions from began to ended.
#include "engine/events/Touch.h"

#include "engine/base/Autoreleased.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location) {
    return autoreleased(new Touch(id, location));
}

Touch::Touch(int id, const Vec2& location)
    : _id(id), _location(location), _previousLocation(location), _startLocation(location) {}

void Touch::moveTo(const Vec2& location) {
    _previousLocation = _location;
    _location = location;
}

} // namespace engine
