// Actions that move a node: by a distance, to a position, and along hops to a position.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

namespace engine {

// Moves by a distance. Several moves running on one node add up: each applies its own
// share on top of wherever the others put the node.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float seconds, const Vec2& delta);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    bool initWithDuration(float seconds, const Vec2& delta);

    Vec2 _delta;
    Vec2 _startPosition;
    Vec2 _previousPosition;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float seconds, const Vec2& position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;

private:
    Vec2 _endPosition;
};

// Hops to a position along `jumps` parabolic arcs of `height` points, ending exactly there.
class JumpTo : public ActionInterval {
public:
    static JumpTo* create(float seconds, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 _endPosition;
    float _height = 0.0f;
    int _jumps = 1;
    Vec2 _delta;
    Vec2 _startPosition;
    Vec2 _previousPosition;
};

} // namespace engine
