// The sinking of the Endless field over ten minutes of 60 frames a second, in the frame step's
// own single precision, and the row shifts that keep the offset within one row.
#include "Classes/gameplay/EndlessDrift.h"

#include "Classes/board/CellGeometry.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using pellora::EndlessDrift;
using RowShift = EndlessDrift::RowShift;

constexpr float kFrame = 1.0f / 60.0f;

// Points per second the field sinks at the current speed (60 frames of speed × 0.02).
double sinkRate(const EndlessDrift& drift) {
    return -static_cast<double>(drift.scrollSpeed) * EndlessDrift::kOffsetPerSpeed * 60.0;
}

TEST(EndlessDrift, TenMinutes) {
    EndlessDrift drift;
    int capFrame = 0;
    int firstRowFrame = 0;
    int rows = 0;
    for (int frame = 1; frame <= 36000; ++frame) {
        drift.advance(kFrame);
        if (capFrame == 0 && drift.scrollAcceleration == EndlessDrift::kMaxAcceleration) {
            capFrame = frame;
        }
        while (drift.takeRowShift(true) == RowShift::Enter) {
            ++rows;
            if (firstRowFrame == 0) {
                firstRowFrame = frame;
            }
        }
        ASSERT_LT(drift.scrollOffset, 0.0f) << "frame " << frame;
        ASSERT_GT(drift.scrollOffset, -pellora::kRowHeightSingle) << "frame " << frame;
        if (frame == 3600) {
            EXPECT_NEAR(sinkRate(drift), 2.05, 0.005);
        }
    }
    // 6.25 s in exact arithmetic; the single-precision sum of 1/60 × 0.00008 gets there one
    // frame late.
    EXPECT_EQ(capFrame, 376);
    EXPECT_EQ(firstRowFrame, 2464); // 41.07 s
    EXPECT_NEAR(sinkRate(drift), 21.48, 0.005);
    // Rows come ever faster: the last minute alone brings some 46.
    EXPECT_EQ(rows, 246);
}

TEST(EndlessDrift, PushUpRisesAndRowsLeave) {
    EndlessDrift drift;
    for (int frame = 0; frame < 600; ++frame) {
        drift.advance(kFrame);
        while (drift.takeRowShift(true) != RowShift::None) {
        }
    }
    const float before = drift.scrollOffset;
    drift.startPush();
    float risen = 0.0f;
    int left = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const float start = drift.scrollOffset;
        drift.advance(kFrame);
        risen += drift.scrollOffset - start;
        for (RowShift shift; (shift = drift.takeRowShift(true)) != RowShift::None;) {
            ASSERT_EQ(shift, RowShift::Leave);
            ++left;
        }
    }
    // The single-precision count-down leaves a few millionths of a second for frame 121.
    EXPECT_NEAR(drift.pushTimer, 0.0f, 1e-5f);
    // 119 points of push in 120 frames, less the half point the field sinks in those two
    // seconds at 10 s of play.
    EXPECT_NEAR(risen, 119.0f - 0.5f, 0.2f);
    EXPECT_EQ(left, 4);
    EXPECT_NEAR(before + risen - 4 * pellora::kRowHeightSingle, drift.scrollOffset, 1e-3);
}

// Both sides of each threshold, and a board with no row left to let out.
TEST(EndlessDrift, RowShiftThresholds) {
    struct Case {
        float offset;
        bool rowCanLeave;
        RowShift shift;
        float after;
        const char* why;
    };
    const float row = pellora::kRowHeightSingle;
    const Case cases[] = {
        {-25.98076f, true, RowShift::None, -25.98076f, "just short of a row down"},
        {-row, true, RowShift::Enter, 0.0f, "a whole row down"},
        {25.98076f, true, RowShift::None, 25.98076f, "just short of a row up"},
        {row, true, RowShift::Leave, 0.0f, "a whole row up"},
        {30.0f, false, RowShift::None, std::nextafter(row, 0.0f), "no row left to let out"},
    };
    for (const Case& c : cases) {
        EndlessDrift drift;
        drift.scrollOffset = c.offset;
        EXPECT_EQ(drift.takeRowShift(c.rowCanLeave), c.shift) << c.why;
        EXPECT_FLOAT_EQ(drift.scrollOffset, c.after) << c.why;
    }
}

} // namespace
