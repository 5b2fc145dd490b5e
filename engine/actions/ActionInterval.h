// The base of every action that runs over a duration. A custom interval action derives from
// ActionInterval and overrides startWithTarget, stop and update(t). The interval actions the
// game uses have their own headers: DelayTime, Sequence, RepeatForever, MoveActions (move by,
// move to, jump), LookActions (scale, rotate, fade).
#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Time convention: the first step after start already counts its dt, the progress given
// to update is elapsed / duration clamped to [0, 1], and the step that reaches the
// duration applies exactly t = 1 and makes the action done. A zero duration is done on
// its first step.
class ActionInterval : public FiniteTimeAction {
public:
    ActionInterval* clone() const override = 0;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    // Seconds since start (may run past the duration by the last step's overshoot).
    double getElapsed() const { return _elapsed; }

protected:
    ActionInterval() = default;
    bool initWithDuration(float seconds);

private:
    double _elapsed = 0.0;
    bool _stepped = false; // a zero duration is done only once it has been stepped
};

} // namespace engine
