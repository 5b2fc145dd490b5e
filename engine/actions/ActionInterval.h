// Actions that run over a duration, and the interval actions the game uses: delay,
// sequence, endless repeat, move, scale, rotate, fade and jump. A custom interval action
// derives from ActionInterval and overrides startWithTarget, stop and update(t).
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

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

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float seconds);
    DelayTime* clone() const override;
    void update(float) override {}
};

// Runs its actions one after another. Time left over when one finishes flows into the next
// within the same step, so a frame that crosses a boundary loses nothing; instant actions
// in the list run as the sequence reaches them. Under an easing that swings back (elastic),
// progress never returns into an action that has finished, so none runs twice.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    Sequence* clone() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
    // The action that should be running at `time` seconds into the sequence.
    size_t indexAt(float t, double time) const;
    // Gives the running action its last update and stops it. False when that stopped or
    // restarted the sequence itself (a callback that stops the node's actions).
    bool finishCurrent();

    std::vector<RefPtr<FiniteTimeAction>> _actions;
    std::vector<double> _ends;    // seconds from the start of the sequence to each end
    size_t _next = 0;             // actions started since the sequence started
    bool _currentRunning = false; // whether action _next - 1 is started and not stopped
    // Changes on every start and stop, so an update notices that code it ran stopped or
    // restarted this sequence and does not go on with stale progress.
    unsigned _run = 0;
};

// Runs its inner action again and again; the overshoot of a finished cycle carries into the
// next one, which starts from the target's state at that moment. Never done.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    RepeatForever* clone() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return _inner.get(); }

private:
    RefPtr<ActionInterval> _inner;
};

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

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float seconds, float scale);
    static ScaleTo* create(float seconds, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _endScaleX = 1.0f;
    float _endScaleY = 1.0f;
    float _startScaleX = 1.0f;
    float _startScaleY = 1.0f;
};

// Turns by an angle in degrees, clockwise.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float seconds, float degrees);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _degrees = 0.0f;
    float _startRotation = 0.0f;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float seconds, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    uint8_t _endOpacity = 255;
    uint8_t _startOpacity = 255;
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
