// The game's clock in whole steps.
#include "engine/director/StepClock.h"

#include "engine/platform/SystemClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A step counts as due this close to its time (seconds): real clocks and display rates jitter
// by microseconds, and a step missed by that little would leave a display frame without one.
constexpr double kDueTolerance = 1e-4;
} // namespace

StepClock::StepClock() : _wallStartMilliseconds(SystemClock().wallMilliseconds()) {}

void StepClock::advance(double seconds) {
    if (seconds > 0) {
        _microseconds += static_cast<int64_t>(std::llround(seconds * 1e6));
    }
}

int StepClock::stepsDue(double realNow, double interval) {
    if (!_started) {
        _started = true;
        _realLast = realNow;
        _owed = interval;
    }
    _owed += std::max(0.0, realNow - _realLast);
    _realLast = realNow;
    const int due = static_cast<int>(std::floor((_owed + kDueTolerance) / interval));
    if (due > kMostStepsPerFrame) {
        _owed = 0.0;
        return kMostStepsPerFrame;
    }
    _owed = std::max(0.0, _owed - due * interval);
    return due;
}

double StepClock::secondsToNextStep(double realNow, double interval) const {
    if (!_started) {
        return 0.0;
    }
    const double owed = _owed + std::max(0.0, realNow - _realLast);
    return std::max(0.0, interval - owed - kDueTolerance);
}

void StepClock::restartAt(double realNow) {
    _started = true;
    _realLast = realNow;
    _owed = 0.0;
}

} // namespace engine
