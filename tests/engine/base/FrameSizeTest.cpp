/*
 * Checks parseFrameSize, which turns a text such as 640x960 into two sides from 1 up to and
 * including the given limit.
 */
#include "engine/base/FrameSize.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameSize, ReadsTwoWholeSidesWithinTheLimit) {
    int width = 0, height = 0;
    ASSERT_TRUE(engine::parseFrameSize("640x960", 16384, width, height));
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 960);
    ASSERT_TRUE(engine::parseFrameSize("16384x1", 16384, width, height));
    EXPECT_EQ(width, 16384);
    EXPECT_EQ(height, 1);
}

TEST(FrameSize, RefusesAnythingElseAndLeavesTheSidesAlone) {
    for (const char* text :
         {"", "640", "640x", "x960", "0x960", "640x0", "16385x1", "-640x960", "+640x960",
          " 640x960", "640x960 ", "640X960", "640x960x2", "6e2x9", "99999999999x1"}) {
        // Neither start value is 0, so a half-done parse shows: 640x and 16385x1 must fail before
        // either side is written.
        int width = 7, height = 8;
        EXPECT_FALSE(engine::parseFrameSize(text, 16384, width, height)) << text;
        EXPECT_EQ(width, 7) << text;
        EXPECT_EQ(height, 8) << text;
    }
}

} // namespace
