// One finger (or the mouse) on the screen, in world (design) points, y up. The same object
// follows the finger from touch-began to touch-ended or cancelled.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {

class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);

    int getId() const { return _id; }
    Vec2 getLocation() const { return _location; }
    // Where the touch was before the latest move (the start for a new touch).
    Vec2 getPreviousLocation() const { return _previousLocation; }
    Vec2 getStartLocation() const { return _startLocation; }
    // The latest move: location - previous location.
    Vec2 getDelta() const { return _location - _previousLocation; }

    // Records a move to location.
    void moveTo(const Vec2& location);

private:
    Touch(int id, const Vec2& location);

    int _id;
    Vec2 _location;
    Vec2 _previousLocation;
    Vec2 _startLocation;
};

} // namespace engine
