// Moves and jumps. Both add their own share of the way on top of wherever other actions put
// the node since the last step, so two moves at once add up.
#include "engine/actions/MoveActions.h"

#include "engine/base/Autoreleased.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

MoveBy* MoveBy::create(float seconds, const Vec2& delta) {
    return autoreleased(new MoveBy(),
                        [&](MoveBy& action) { action.initWithDuration(seconds, delta); });
}

bool MoveBy::initWithDuration(float seconds, const Vec2& delta) {
    _delta = delta;
    return ActionInterval::initWithDuration(seconds);
}

MoveBy* MoveBy::clone() const {
    return create(_duration, _delta);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startPosition = target->getPosition();
    _previousPosition = _startPosition;
}

void MoveBy::update(float t) {
    if (!_target) {
        return;
    }
    _startPosition += _target->getPosition() - _previousPosition;
    const Vec2 position = _startPosition + _delta * t;
    _target->setPosition(position);
    _previousPosition = position;
}

MoveTo* MoveTo::create(float seconds, const Vec2& position) {
    return autoreleased(new MoveTo(), [&](MoveTo& action) {
        action.initWithDuration(seconds, Vec2());
        action._endPosition = position;
    });
}

MoveTo* MoveTo::clone() const {
    return create(_duration, _endPosition);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    _delta = _endPosition - target->getPosition();
}

JumpTo* JumpTo::create(float seconds, const Vec2& position, float height, int jumps) {
    return autoreleased(new JumpTo(), [&](JumpTo& action) {
        action.initWithDuration(seconds);
        action._endPosition = position;
        action._height = height;
        action._jumps = jumps < 1 ? 1 : jumps;
    });
}

JumpTo* JumpTo::clone() const {
    return create(_duration, _endPosition, _height, _jumps);
}

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startPosition = target->getPosition();
    _previousPosition = _startPosition;
    _delta = _endPosition - _startPosition;
}

void JumpTo::update(float t) {
    if (!_target) {
        return;
    }
    // Each jump is a parabola 4 h f (1 - f) over its share f of the way; the straight
    // part runs underneath, so the last frame lands exactly on the end position.
    const float phase = std::fmod(t * static_cast<float>(_jumps), 1.0f);
    const float lift = _height * 4.0f * phase * (1.0f - phase);
    _startPosition += _target->getPosition() - _previousPosition;
    const Vec2 position = _startPosition + Vec2(_delta.x * t, _delta.y * t + lift);
    _target->setPosition(position);
    _previousPosition = position;
}

} // namespace engine
