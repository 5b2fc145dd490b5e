// The clock of a run without a backend: it never moves. Code that reads time before a backend
// installs its clock gets the same fixed moment on every run instead of the wall clock, so such
// a run stays reproducible and the omission shows up as time standing still.
#pragma once

#include "engine/platform/ClockSource.h"

namespace engine {

class FrozenClock : public ClockSource {
public:
    // 2026-01-01 00:00 UTC, in milliseconds since 1970-01-01.
    static constexpr int64_t kWallMilliseconds = 1767225600000;

    int64_t monotonicMicroseconds() const override { return 0; }
    int64_t wallMilliseconds() const override { return kWallMilliseconds; }
};

} // namespace engine
