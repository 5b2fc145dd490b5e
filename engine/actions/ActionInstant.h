// Actions that happen at once: they are applied on their first step and are then done.
#pragma once

#include "engine/actions/Action.h"

#include <functional>

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;
    void startWithTarget(Node* target) override;
    // Applies update(1) once.
    void step(float dt) override;
    bool isDone() const override { return _done; }

protected:
    ActionInstant() = default;

private:
    bool _done = false;
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> callback);
    CallFunc* clone() const override;
    void update(float t) override;

private:
    std::function<void()> _callback;
};

// Removes the target from its parent with cleanup (its actions stop).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    RemoveSelf* clone() const override;
    void update(float t) override;
};

} // namespace engine
