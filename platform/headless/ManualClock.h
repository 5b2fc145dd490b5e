// A clock that only moves when told to: the headless runner advances it by exactly 1/60 s per
// frame, so every run sees the same times.
#pragma once

#include "engine/platform/ClockSource.h"
#include "engine/platform/FrozenClock.h"

#include <cstdint>

namespace platform_headless {

class ManualClock : public engine::ClockSource {
public:
    // A fixed, plausible date for runs that do not set one: the moment a run without a backend
    // reads (2026-01-01 00:00 UTC).
    static constexpr int64_t kDefaultWallStartMilliseconds = engine::FrozenClock::kWallMilliseconds;

    int64_t monotonicMicroseconds() const override;
    int64_t wallMilliseconds() const override;

    // Moves both clocks on by one frame of 1/60 s (no rounding drift: 60 frames are exactly
    // one second).
    void advanceFrame();
    void advanceMicroseconds(int64_t microseconds);
    // Sets the wall clock to this time now; it then moves on with the monotonic clock.
    void setWallMilliseconds(int64_t millisecondsSinceEpoch);

private:
    // Elapsed time in units of 1/60 µs, so that a frame is a whole number of units.
    int64_t _elapsedSixtiethMicros = 0;
    int64_t _wallAtZero = kDefaultWallStartMilliseconds;
};

} // namespace platform_headless
