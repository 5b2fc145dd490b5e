// Actions on how a node looks: scale, rotation and opacity.
#include "engine/actions/LookActions.h"

#include "engine/base/Autoreleased.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScaleTo* ScaleTo::create(float seconds, float scale) {
    return create(seconds, scale, scale);
}

ScaleTo* ScaleTo::create(float seconds, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(), [&](ScaleTo& action) {
        action.initWithDuration(seconds);
        action._endScaleX = scaleX;
        action._endScaleY = scaleY;
    });
}

// Copies the duration and end scales only; the start scales are read again when the copy starts,
// so it can run on a node of another size.
ScaleTo* ScaleTo::clone() const {
    return create(_duration, _endScaleX, _endScaleY);
}

// The start scale is read here rather than in create, so a repeated action sets out from whatever
// scale the node has by then.
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startScaleX = target->getScaleX();
    _startScaleY = target->getScaleY();
}

// Interpolates each axis in a straight line: from 1 to 3, t = 0.5 gives 2. t is not clamped, so an
// easing that reaches 1.1 gives 3.2.
void ScaleTo::update(float t) {
    if (_target) {
        _target->setScale(_startScaleX + (_endScaleX - _startScaleX) * t,
                          _startScaleY + (_endScaleY - _startScaleY) * t);
    }
}

RotateBy* RotateBy::create(float seconds, float degrees) {
    return autoreleased(new RotateBy(), [&](RotateBy& action) {
        action.initWithDuration(seconds);
        action._degrees = degrees;
    });
}

RotateBy* RotateBy::clone() const {
    return create(_duration, _degrees);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startRotation = target->getRotation();
}

// Works from the stored start angle, not the current one, so steps do not pile up rounding: start
// 30, turn 90, t = 0.5 gives 75. A rotation set by other code in between is overwritten.
void RotateBy::update(float t) {
    if (_target) {
        _target->setRotation(_startRotation + _degrees * t);
    }
}

FadeTo* FadeTo::create(float seconds, uint8_t opacity) {
    return autoreleased(new FadeTo(), [&](FadeTo& action) {
        action.initWithDuration(seconds);
        action._endOpacity = opacity;
    });
}

FadeTo* FadeTo::clone() const {
    return create(_duration, _endOpacity);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startOpacity = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!_target) {
        return;
    }
    // An easing that overshoots must not wrap the opacity around.
    const float value = _startOpacity + (static_cast<float>(_endOpacity) - _startOpacity) * t;
    // Clamping comes before the narrowing cast: fading 255 to 0 at t = 1.1 gives -25.5, which
    // becomes 0. lround takes the nearest step, so 127.5 becomes 128.
    _target->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))));
}

} // namespace engine
