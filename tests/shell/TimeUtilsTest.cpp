// Named stopwatches on the headless runner's manual clock.
#include "Classes/shell/TimeUtils.h"

#include "testing/GameRunner.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using pellora::TimeUtils;

TEST(TimeUtils, FirstReadStartsTheStopwatchThenReadsElapsedTime) {
    pellora::testing::GameRunner runner;
    const std::string key = "first-read";
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds(key, true), 0);
    runner.clock().advanceMicroseconds(2'000'000);
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds(key, false), 2'000'000);
    runner.clock().advanceMicroseconds(500);
    // Without reset the start is kept; with reset the reading is taken, then it restarts.
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds(key, true), 2'000'500);
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds(key, false), 0);
    runner.step(3); // three frames of 1/60 s
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds(key, false), 50'000);
}

TEST(TimeUtils, TakeBeginRestartsAndIntegerAndTextKeysAreSeparate) {
    pellora::testing::GameRunner runner;
    const int32_t key = 1000;
    const std::string sameText = std::to_string(key);
    TimeUtils::takeBegin(key);
    runner.clock().advanceMicroseconds(1'000);
    TimeUtils::takeBegin(sameText);
    runner.clock().advanceMicroseconds(1'000);
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds(key, false), 2'000);
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds(sameText, false), 1'000);

    TimeUtils::takeBegin(key);
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds(key, false), 0);
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds(sameText, false), 1'000);
    // Another integer key is a new stopwatch.
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds(key + 1, false), 0);
}

} // namespace
