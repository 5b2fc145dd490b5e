// The base of everything a node can run over time: an action is started on a target node,
// stepped once per frame by the action manager until it is done, then stopped.
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // A fresh, not started copy (autoreleased).
    virtual Action* clone() const = 0;

    // Called by the action manager when the action starts running on target.
    virtual void startWithTarget(Node* target);
    // Called when the action is done or removed; the action forgets its target.
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Applies progress t in [0, 1] (easing may overshoot).
    virtual void update(float t);
    virtual bool isDone() const;

    // The node the action runs on; nullptr when not running. Not owned: the action manager
    // holds the target while the action runs.
    Node* getTarget() const { return _target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;

    Node* _target = nullptr;
    int _tag = INVALID_TAG;
};

// An action with a length in seconds.
class FiniteTimeAction : public Action {
public:
    FiniteTimeAction* clone() const override = 0;
    float getDuration() const { return _duration; }
    void setDuration(float seconds) { _duration = seconds; }

protected:
    FiniteTimeAction() = default;

    float _duration = 0.0f;
};

} // namespace engine
