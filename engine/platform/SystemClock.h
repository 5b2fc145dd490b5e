// The production clock: std::chrono's steady clock for intervals, the system clock for dates.
#pragma once

#include "engine/platform/ClockSource.h"

namespace engine {

class SystemClock : public ClockSource {
public:
    int64_t monotonicMicroseconds() const override;
    int64_t wallMilliseconds() const override;
};

} // namespace engine
