/*
 * Moves the field in two stages: advance changes the offset for one frame, then takeRowShift turns
 * it into row moves, one per call.
 */
#include "Classes/gameplay/EndlessDrift.h"

#include "Classes/board/CellGeometry.h"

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
    if (scrollOffset < 0.0f && -scrollOffset >= kRowHeightSingle) {
        scrollOffset += kRowHeightSingle;
        return RowShift::Enter;
    }
    if (scrollOffset >= kRowHeightSingle) {
        if (!rowCanLeave) {
            // The largest float below a row height, so the next call fails the test above and the
            // caller's loop ends.
            scrollOffset = std::nextafter(kRowHeightSingle, 0.0f);
            return RowShift::None;
        }
        scrollOffset -= kRowHeightSingle;
        return RowShift::Leave;
    }
    return RowShift::None;
}

} // namespace pellora
