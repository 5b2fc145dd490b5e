// Easing wrappers: they run an inner interval action with a reshaped progress curve.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    ActionEase* clone() const override = 0;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return _inner.get(); }

protected:
    ActionEase() = default;
    bool initWithAction(ActionInterval* action);
    // Maps linear progress to eased progress.
    virtual float ease(float t) const = 0;

    RefPtr<ActionInterval> _inner;
};

// Fast start, slow end: t^(1 / rate).
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;

protected:
    float ease(float t) const override;

private:
    float _rate = 1.0f;
};

// Overshoots and settles like a released spring: 2^(-10 t) sin((t - p/4) 2 pi / p) + 1,
// with exactly 0 at t = 0 and 1 at t = 1. period p in units of the duration.
class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    EaseElasticOut* clone() const override;

protected:
    float ease(float t) const override;

private:
    float _period = 0.3f;
};

} // namespace engine
