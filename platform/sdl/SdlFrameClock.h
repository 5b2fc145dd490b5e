// The clock of an offscreen run: time advances by exactly the frame interval per frame, so a
// run without a display plays as many game seconds as it draws frames, as fast as it can.
#pragma once

#include "engine/platform/ClockSource.h"

namespace platform_sdl {

class SdlFrameClock : public engine::ClockSource {
public:
    // Starts at the wall time of the moment it is made, so dates look real.
    SdlFrameClock();

    void advance(double seconds);

    int64_t monotonicMicroseconds() const override { return _microseconds; }
    int64_t wallMilliseconds() const override {
        return _wallStartMilliseconds + _microseconds / 1000;
    }

private:
    int64_t _microseconds = 0;
    int64_t _wallStartMilliseconds = 0;
};

} // namespace platform_sdl
