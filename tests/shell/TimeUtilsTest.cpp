// Named stopwatches on a manual monotonic clock.
#include "Classes/shell/TimeUtils.h"

#include "platform/headless/HeadlessRunner.h"

#include <gtest/gtest.h>

namespace {

using pellora::TimeUtils;

TEST(TimeUtils, FirstReadStartsTheStopwatchThenReadsElapsedTime) {
    platform_headless::HeadlessRunner runner;
    platform_headless::ManualClock& clock = runner.clock();
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds("first-read", true), 0);
    clock.advanceMicroseconds(2'000'000);
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds("first-read", false), 2'000'000);
    clock.advanceMicroseconds(500);
    // Without reset the start is kept; with reset the reading is taken, then it restarts.
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds("first-read", true), 2'000'500);
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds("first-read", false), 0);
    clock.advanceMicroseconds(30'000);
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds("first-read", false), 30'000);
}

TEST(TimeUtils, TakeBeginRestartsAndIntegerAndTextKeysAreSeparate) {
    platform_headless::HeadlessRunner runner;
    platform_headless::ManualClock& clock = runner.clock();
    TimeUtils::takeBegin(7);
    clock.advanceMicroseconds(1'000);
    TimeUtils::takeBegin("7");
    clock.advanceMicroseconds(1'000);
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds(7, false), 2'000);
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds("7", false), 1'000);

    TimeUtils::takeBegin(7);
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds(7, false), 0);
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds("7", false), 1'000);
    // Another integer key is a new stopwatch.
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds(8, false), 0);
}

} // namespace
