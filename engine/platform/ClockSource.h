// Where every clock reading of the engine and the game comes from. The desktop backend installs
// std::chrono's clocks (SystemClock); the headless runner a manual clock advanced by exactly
// 1/60 s per frame; without a backend the clock is frozen (FrozenClock).
#pragma once

#include <cstdint>

namespace engine {

class ClockSource {
public:
    virtual ~ClockSource() = default;
    // Monotonic time in microseconds since an arbitrary start; never goes backwards.
    // Used for stopwatches, the board tick, touch throttling and ad pacing.
    virtual int64_t monotonicMicroseconds() const = 0;
    // Wall-clock time in milliseconds since 1970-01-01 00:00 UTC. Used for dates.
    virtual int64_t wallMilliseconds() const = 0;
};

} // namespace engine
