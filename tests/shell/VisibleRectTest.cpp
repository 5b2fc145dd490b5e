// The points of the visible rectangle, and that they follow the view.
#include "Classes/shell/VisibleRect.h"

#include "engine/director/Director.h"
#include "testing/GameRunner.h"

#include <gtest/gtest.h>

namespace {

using pellora::VisibleRect;

TEST(VisibleRect, TenPointsOfTheViewReadAfreshEachCall) {
    pellora::testing::GameRunner runner; // 640 x 960 pixels: a 320 x 480 design
    EXPECT_EQ(VisibleRect::getVisibleRect(), engine::Rect(0, 0, 320, 480));
    struct Case {
        engine::Vec2 (*point)();
        float x, y;
    };
    const Case cases[] = {
        {VisibleRect::left, 0, 240},        {VisibleRect::right, 320, 240},
        {VisibleRect::top, 160, 480},       {VisibleRect::bottom, 160, 0},
        {VisibleRect::center, 160, 240},    {VisibleRect::leftTop, 0, 480},
        {VisibleRect::rightTop, 320, 480},  {VisibleRect::leftBottom, 0, 0},
        {VisibleRect::rightBottom, 320, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.point(), engine::Vec2(c.x, c.y)) << c.x << "," << c.y;
    }

    // A wider screen with the height fixed: 1080 x 1920 is 270 x 480 points.
    runner.view()->setFrameSize(engine::Size(1080, 1920));
    EXPECT_EQ(VisibleRect::getVisibleRect(), engine::Rect(0, 0, 270, 480));
    EXPECT_EQ(VisibleRect::rightTop(), engine::Vec2(270, 480));
    EXPECT_EQ(VisibleRect::center(), engine::Vec2(135, 240));
}

} // namespace
