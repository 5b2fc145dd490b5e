// The frame loop of a window or a page, shared by their backends: each display frame runs the
// whole steps of the director's interval that real time has made due (StepClock), at most a
// few (past that the game slows), and only the last of them is drawn; a display frame with no
// step due runs and draws nothing. The game's speed is thus the same at any display rate, and
// input queued before a display frame reaches the game at the start of its first step, as a
// headless replay delivers it.
#pragma once

#include "engine/director/StepClock.h"
#include "engine/platform/SystemClock.h"

#include <cstdint>

namespace engine {

class StepLoop {
public:
    // The game's clock, to install as the platform's: game time is the steps run.
    StepClock& clock() { return _clock; }
    // The real clock the steps are made due by (the system's unless a test gives its own fake,
    // which must outlive the loop).
    void setRealClock(const ClockSource& clock) { _realClock = &clock; }

    // The steps of the director's interval due now; 0 while its frame loop is stopped, and the
    // time that passes then is not owed.
    int stepsDue();
    // The real time until now is not owed (no display frames ran: a hidden page).
    void restart();
    // Seconds of real time until the next step is due.
    double secondsToNextStep() const;
    // `steps` steps of the director of dt seconds each: the clock moves on before each, only
    // the last is drawn.
    void runSteps(int steps, double dt);
    // One display frame: the steps due, of the director's interval. The count run.
    int runDueSteps();

    // Steps run so far: the frame numbers of a record of the run.
    uint64_t stepsRun() const { return _stepsRun; }
    // Seconds of game time run so far (the steps' dt added up).
    double gameTime() const { return _gameTime; }

private:
    double realSeconds() const;

    StepClock _clock;
    SystemClock _systemClock;
    const ClockSource* _realClock = &_systemClock;
    uint64_t _stepsRun = 0;
    double _gameTime = 0.0;
};

} // namespace engine
