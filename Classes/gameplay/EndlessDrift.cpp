/*
 * Integrates the Endless scroll once a frame and hands its whole rows out one per call: with rows
 * to let out, an offset of 60 gives Leave twice and rests near 8.04.
 */
#include "Classes/gameplay/EndlessDrift.h"

#include <algorithm>
#include <cmath>

namespace pellora {

void EndlessDrift::advance(float dt) {
    scrollAcceleration = std::min(scrollAcceleration + dt * kAccelerationGrowth, kMaxAcceleration);
    pushTimer = std::max(pushTimer - dt, 0.0f);
    scrollSpeed -= scrollAcceleration;
    scrollOffset += scrollSpeed * kOffsetPerSpeed + pushTimer;
}

EndlessDrift::RowShift EndlessDrift::takeRowShift(bool rowCanLeave) {
    if (scrollOffset < 0.0f && -scrollOffset >= kRowHeight) {
        scrollOffset += kRowHeight;
        return RowShift::Enter;
    }
    if (scrollOffset >= kRowHeight) {
        if (!rowCanLeave) {
            // The largest float below a full row, so the next call does not see a whole row again.
            scrollOffset = std::nextafter(kRowHeight, 0.0f);
            return RowShift::None;
        }
        scrollOffset -= kRowHeight;
        return RowShift::Leave;
    }
    return RowShift::None;
}

} // namespace pellora
