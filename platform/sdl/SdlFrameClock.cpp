// The clock of an offscreen run.
#include "platform/sdl/SdlFrameClock.h"

#include "engine/platform/SystemClock.h"

#include <cmath>

namespace platform_sdl {

SdlFrameClock::SdlFrameClock() : _wallStartMilliseconds(engine::SystemClock().wallMilliseconds()) {}

void SdlFrameClock::advance(double seconds) {
    if (seconds > 0) {
        _microseconds += static_cast<int64_t>(std::llround(seconds * 1e6));
    }
}

} // namespace platform_sdl
