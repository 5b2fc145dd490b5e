// The game's clock in a window or a page: game time moves on in whole steps of the director's
// interval only, never by the real time between display frames, so a game played there runs
// exactly as a replay of it does on the headless runner (one step there is one frame of 1/60 s
// on a manual clock). The step loop (StepLoop.h) asks it how many steps real time has made due.
#pragma once

#include "engine/platform/ClockSource.h"

namespace engine {

class StepClock : public ClockSource {
public:
    // Beyond this many steps for one display frame (a stall, a slow machine, a debugger) the
    // rest of the time owed is dropped: the game slows rather than jumps.
    static constexpr int kMostStepsPerFrame = 4;

    // Starts at the wall time of the moment it is made, so dates look real.
    StepClock();

    // Game time moves on by one step of that many seconds.
    void advance(double seconds);

    // The whole steps of `interval` seconds that real time (`realNow`, seconds on any clock
    // that only goes forward) has made due since the last call, at most kMostStepsPerFrame;
    // the part of a step left over waits for the next call. The first call makes one step due.
    int stepsDue(double realNow, double interval);
    // Seconds of real time until the next step is due (0 when one is due now).
    double secondsToNextStep(double realNow, double interval) const;
    // The real time since the last call is not owed (the frame loop was stopped): the count
    // starts again at realNow.
    void restartAt(double realNow);

    int64_t monotonicMicroseconds() const override { return _microseconds; }
    int64_t wallMilliseconds() const override {
        return _wallStartMilliseconds + _microseconds / 1000;
    }

private:
    int64_t _microseconds = 0;
    int64_t _wallStartMilliseconds = 0;
    bool _started = false;
    double _realLast = 0.0; // seconds
    double _owed = 0.0;     // seconds of real time not yet run as steps
};

} // namespace engine
