/*
 * Checks how a view fits a design size to a frame in pixels, and how the director follows it. A
 * view gets its frame first and then a policy, and the design size, scale, visible part and
 * viewport come from the two together. The last two tests hand the view to the shared director,
 * whose window size is then the view's design size and whose changeFrameSize also resizes the
 * running scene.
 */
#include "engine/director/View.h"

#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessRunner.h"

#include <gtest/gtest.h>

namespace {

using engine::ResolutionPolicy;
using engine::Size;
using engine::Vec2;
using engine::View;

// Views are made by create() and so wait in the autorelease pool; the runner's frames and
// its tear-down drain it.
class ViewTest : public ::testing::Test {
protected:
    platform_headless::HeadlessRunner runner;
};

TEST_F(ViewTest, FixedHeightKeepsTheDesignHeightAndRoundsTheWidthUp) {
    struct Case {
        Size frame;
        Size design;
    };
    const Case cases[] = {
        {Size(1080, 1920), Size(270, 480)}, // scale 4, exact
        {Size(768, 1024), Size(360, 480)},  // scale 2.133…: exact in doubles, no extra point
        {Size(640, 960), Size(320, 480)},   // the design at scale 2
        {Size(405, 720), Size(270, 480)},   // the desktop window
        {Size(720, 1280), Size(270, 480)},  {Size(480, 800), Size(288, 480)}, // 288 exactly
        {Size(600, 1024), Size(282, 480)},                                    // 281.25 rounds up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width << " x " << c.frame.height);
        engine::RefPtr<View> view = View::createWithFrameSize("test", c.frame);
        // Only the 480 is kept; the width comes from the frame, as 1080 * 480 / 1920 = 270, and
        // the 320 plays no part.
        view->setDesignResolutionSize(320, 480, ResolutionPolicy::FIXED_HEIGHT);
        EXPECT_EQ(view->getDesignResolutionSize(), c.design);
        EXPECT_EQ(view->getVisibleSize(), c.design);
        EXPECT_EQ(view->getVisibleOrigin(), Vec2());
        // Both axes take the height's scale, so a rounded-up width runs slightly past the frame:
        // 282 points at 1024 / 480 make 601.6 pixels of 600.
        EXPECT_FLOAT_EQ(view->getScaleX(), c.frame.height / 480.0f);
        EXPECT_FLOAT_EQ(view->getScaleY(), c.frame.height / 480.0f);
    }
}

TEST_F(ViewTest, FramePixelsConvertToDesignPointsWithYUp) {
    engine::RefPtr<View> view = View::createWithFrameSize("test", Size(640, 960));
    view->setDesignResolutionSize(320, 480, ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(view->convertFramePointToDesign(Vec2(0, 0)), Vec2(0, 480));
    EXPECT_EQ(view->convertFramePointToDesign(Vec2(640, 960)), Vec2(320, 0));
    EXPECT_EQ(view->convertFramePointToDesign(Vec2(320, 480)), Vec2(160, 240));

    // Letterboxed: the design sits 88 pixels below the top of a taller frame.
    view->setFrameSize(Size(640, 1136));
    view->setDesignResolutionSize(320, 480, ResolutionPolicy::SHOW_ALL);
    // The smaller scale wins, min(640 / 320, 1136 / 480) = 2, so the design fills 960 of the 1136
    // pixels and half of the other 176 is 88. Its bottom edge is then at 88 + 960 = 1048.
    EXPECT_EQ(view->getViewportInPixels().origin.y, 88.0f);
    EXPECT_EQ(view->convertFramePointToDesign(Vec2(0, 88)), Vec2(0, 480));
    EXPECT_EQ(view->convertFramePointToDesign(Vec2(640, 1048)), Vec2(320, 0));
}

TEST_F(ViewTest, NoBorderShowsTheMiddleOfTheDesign) {
    engine::RefPtr<View> view = View::createWithFrameSize("test", Size(640, 1136));
    view->setDesignResolutionSize(320, 480, ResolutionPolicy::NO_BORDER);
    // Scale 1136 / 480: the width overflows and is cut on both sides.
    const float scale = 1136.0f / 480.0f;
    // The larger scale wins, about 2.367 over 2, so about 270.4 of the 320 points show and 24.8
    // are cut from each side.
    EXPECT_FLOAT_EQ(view->getVisibleSize().width, 640.0f / scale);
    EXPECT_FLOAT_EQ(view->getVisibleSize().height, 480.0f);
    EXPECT_FLOAT_EQ(view->getVisibleOrigin().x, (320.0f - 640.0f / scale) / 2);
}

TEST_F(ViewTest, DirectorSizesFollowItsView) {
    engine::Director& director = engine::Director::getInstance();
    director.setView(nullptr);
    EXPECT_EQ(director.getWinSize(), Size());
    director.setView(View::createWithFrameSize("test", Size(1080, 1920)));
    director.getView()->setDesignResolutionSize(320, 480, ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(director.getWinSize(), Size(270, 480));
    EXPECT_EQ(director.getVisibleSize(), Size(270, 480));
}

TEST_F(ViewTest, AChangedFrameGivesTheDesignAStartWouldAndTellsTheScreensOnce) {
    engine::Director& director = engine::Director::getInstance();
    director.setView(View::createWithFrameSize("test", Size(405, 720)));
    director.getView()->setDesignResolutionSize(320, 480, ResolutionPolicy::FIXED_HEIGHT);
    director.getView()->setDesignWidthRange(270, 360);
    director.runWithScene(engine::Scene::create());
    runner.step(1);
    int told = 0;
    engine::EventListenerCustom* listener = director.getEventDispatcher()->addCustomEventListener(
        View::kFrameChangedEvent, [&told](engine::EventCustom*) { ++told; });
    struct Case {
        Size frame;
        bool changed;
        Size design;
    };
    // The rows share one view, so their order matters: each starts from the frame the row before
    // left. 800 x 600 alone would give 640 points, held to 360, and 300 x 900 would give 160,
    // raised to 270. A side of 0 is refused and the design stays.
    const Case cases[] = {
        {Size(800, 600), true, Size(360, 480)},  // wider than the widest design: 360 centred
        {Size(800, 600), false, Size(360, 480)}, // the frame there is
        {Size(0, 600), false, Size(360, 480)},   {Size(300, 900), true, Size(270, 480)},
        {Size(405, 720), true, Size(270, 480)},
    };
    for (const Case& c : cases) {
        const int before = told;
        EXPECT_EQ(director.changeFrameSize(c.frame), c.changed);
        // Counted right after the call with no frame stepped, so the event has to go out inside
        // changeFrameSize.
        EXPECT_EQ(told - before, c.changed ? 1 : 0);
        EXPECT_EQ(director.getWinSize(), c.design);
        EXPECT_EQ(director.getRunningScene()->getContentSize(), c.design);
    }
    // The listener's lambda refers to the local told, so it must be gone before this function
    // returns.
    director.getEventDispatcher()->removeEventListener(listener);
}

} // namespace
