// One action after another on a common clock.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

#include <initializer_list>
#include <vector>

namespace engine {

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

} // namespace engine
