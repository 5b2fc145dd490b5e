/*
 * Counts in sixtieths of a microsecond, so a 1/60 s frame is a whole 1000000 units and rounding
 * never builds up: 60 frames read as exactly 1000000 microseconds.
 */
#include "platform/headless/ManualClock.h"

namespace platform_headless {
namespace {

constexpr int64_t kUnitsPerMicrosecond = 60;
constexpr int64_t kUnitsPerFrame = 1000000; // 1/60 s

} // namespace

int64_t ManualClock::monotonicMicroseconds() const {
    return _elapsedSixtiethMicros / kUnitsPerMicrosecond;
}

int64_t ManualClock::wallMilliseconds() const {
    return _wallAtZero + monotonicMicroseconds() / 1000;
}

void ManualClock::advanceFrame() {
    _elapsedSixtiethMicros += kUnitsPerFrame;
}

void ManualClock::advanceMicroseconds(int64_t microseconds) {
    if (microseconds > 0) {
        _elapsedSixtiethMicros += microseconds * kUnitsPerMicrosecond;
    }
}

void ManualClock::setWallMilliseconds(int64_t millisecondsSinceEpoch) {
    // Takes off the time already elapsed, so the wall clock reads the given value now.
    _wallAtZero = millisecondsSinceEpoch - monotonicMicroseconds() / 1000;
}

} // namespace platform_headless
