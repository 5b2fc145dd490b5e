// The clock of every interval action.
#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times are floats: an action within this many seconds of its end is at its end, so
// 30 steps of 1/60 s finish a 0.5 s action despite rounding.
constexpr double kEndTolerance = 1e-6;
} // namespace

bool ActionInterval::initWithDuration(float seconds) {
    _duration = std::max(seconds, 0.0f);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0;
    _stepped = false;
}

void ActionInterval::step(float dt) {
    _elapsed += dt;
    _stepped = true;
    float t = 1.0f;
    if (_elapsed + kEndTolerance < _duration) {
        t = std::clamp(static_cast<float>(_elapsed / _duration), 0.0f, 1.0f);
    }
    update(t);
}

bool ActionInterval::isDone() const {
    return _stepped && _elapsed + kEndTolerance >= _duration;
}

} // namespace engine
