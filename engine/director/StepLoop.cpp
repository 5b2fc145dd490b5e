// The frame loop in whole steps.
#include "engine/director/StepLoop.h"

#include "engine/director/Director.h"

namespace engine {

double StepLoop::realSeconds() const {
    return static_cast<double>(_realClock->monotonicMicroseconds()) / 1e6;
}

int StepLoop::stepsDue() {
    const Director& director = Director::getInstance();
    if (!director.isAnimating()) {
        // Each poll while stopped moves the clock's starting point up to now and drops any part
        // step, so after startAnimation only the time since the last stopped poll counts.
        restart();
        return 0;
    }
    return _clock.stepsDue(realSeconds(), director.getAnimationInterval());
}

void StepLoop::restart() {
    _clock.restartAt(realSeconds());
}

double StepLoop::secondsToNextStep() const {
    return _clock.secondsToNextStep(realSeconds(), Director::getInstance().getAnimationInterval());
}

void StepLoop::runSteps(int steps, double dt) {
    Director& director = Director::getInstance();
    // With 0 steps neither clock nor director moves; with 3, two run undrawn and mainLoop draws
    // the third.
    for (int step = 1; step <= steps; ++step) {
        _clock.advance(dt);
        if (step < steps) {
            director.stepWithoutDrawing(static_cast<float>(dt));
        } else {
            director.mainLoop(static_cast<float>(dt));
        }
        // Sums dt unrounded, whereas the clock rounds each step to whole microseconds: 60 steps of
        // 1/60 s give 1.0 here but 1.00002 there.
        _gameTime += dt;
        ++_stepsRun;
    }
}

int StepLoop::runDueSteps() {
    const int steps = stepsDue();
    runSteps(steps, Director::getInstance().getAnimationInterval());
    return steps;
}

} // namespace engine
