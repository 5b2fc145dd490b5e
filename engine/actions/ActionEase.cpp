// Easing wrappers around an inner interval action.
#include "engine/actions/ActionEase.h"

#include "engine/base/Autoreleased.h"
#include "engine/base/Log.h"
#include "engine/math/Maths.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
} // namespace

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        logError("actions", "an ease action needs an inner action");
        return false;
    }
    // The duration is read from the inner action once, here; changing the inner one's later does
    // not alter this action's length.
    _inner = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    if (_inner->getTarget()) {
        _inner->stop();
    }
    ActionInterval::stop();
}

// The inner action is never stepped, only given progress, so this action's clock alone decides
// when both end.
void ActionEase::update(float t) {
    _inner->update(ease(t));
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return autoreleased(new EaseOut(), [&](EaseOut& ease) {
        ease._rate = rate;
        return ease.initWithAction(action);
    });
}

EaseOut* EaseOut::clone() const {
    // The inner action is cloned too, because an action holds a single target and two wrappers
    // cannot share it.
    return create(_inner->clone(), _rate);
}

float EaseOut::ease(float t) const {
    // With rate 2, t = 0.25 gives 0.5. The rate must not be zero.
    return maths::pow(t, 1.0f / _rate);
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    return autoreleased(new EaseElasticOut(), [&](EaseElasticOut& ease) {
        ease._period = period;
        return ease.initWithAction(action);
    });
}

EaseElasticOut* EaseElasticOut::clone() const {
    return create(_inner->clone(), _period);
}

float EaseElasticOut::ease(float t) const {
    // With period 0.3 the formula gives about 1.0005 at t = 1, so the ends are set directly. In
    // between, t = 0.15 gives about 1.35, the overshoot.
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    return maths::pow(2.0f, -10.0f * t) *
               maths::sin((t - _period / 4.0f) * (2.0f * kPi) / _period) +
           1.0f;
}

} // namespace engine
