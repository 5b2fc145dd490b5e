// The frame loop of a window or a page on a fake display clock: the game moves at the same speed
// at 30, 60 and 144 display frames a second (the same states at the same step), each display
// frame with steps due draws once and one with none draws nothing, and time with the director's
// frame loop stopped is not owed when it starts again.
#include "engine/director/StepLoop.h"

#include "engine/actions/MoveActions.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "platform/headless/DrawListCapture.h"
#include "platform/headless/HeadlessRunner.h"

#include <gtest/gtest.h>

namespace {

using engine::Director;
using engine::StepLoop;

// The real clock of a display that shows `rate` frames a second.
class DisplayClock : public engine::ClockSource {
public:
    void nextFrame(int rate) { _microseconds += 1000000 / rate; }
    void wait(double seconds) { _microseconds += static_cast<int64_t>(seconds * 1e6); }
    int64_t monotonicMicroseconds() const override { return _microseconds; }
    int64_t wallMilliseconds() const override { return 0; }

private:
    int64_t _microseconds = 0;
};

// A fresh director running a scene; each loop gets the director's services on its own clock,
// drawing into one capture.
class StepLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        Director::getInstance().runWithScene(scene);
        runner.stepFrame(0.0f); // the scene enters
    }

    void use(StepLoop& loop, const DisplayClock& display) {
        engine::PlatformServices services;
        services.clock = &loop.clock();
        services.renderer = &drawn;
        engine::Platform::install(services);
        loop.setRealClock(display);
    }

    struct RatedRun {
        float x = 0; // where a node moving 600 points a second is
        int64_t gameMicroseconds = 0;
        int displayFrames = 0;
        uint64_t framesDrawn = 0;
    };

    // Display frames at `rate` until `steps` steps have run.
    RatedRun runAt(StepLoop& loop, DisplayClock& display, int rate, uint64_t steps) {
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        node->runAction(engine::MoveBy::create(2.0f, engine::Vec2(1200, 0)));
        RatedRun run;
        const uint64_t drawnAtStart = drawn.framesRendered();
        while (loop.stepsRun() < steps) {
            display.nextFrame(rate);
            const uint64_t drawnBefore = drawn.framesRendered();
            const int ran = loop.runDueSteps();
            EXPECT_EQ(drawn.framesRendered() - drawnBefore, ran > 0 ? 1u : 0u)
                << "a display frame draws once when it runs steps, else nothing";
            ++run.displayFrames;
        }
        EXPECT_EQ(loop.stepsRun(), steps) << "no display frame ran past the step";
        run.x = node->getPosition().x;
        run.gameMicroseconds = loop.clock().monotonicMicroseconds();
        run.framesDrawn = drawn.framesRendered() - drawnAtStart;
        return run;
    }

    platform_headless::HeadlessRunner runner; // the fresh director and view
    platform_headless::DrawListCapture drawn;
    engine::RefPtr<engine::Scene> scene;
};

TEST_F(StepLoopTest, TheGameMovesAtTheSameSpeedAt30_60And144DisplayFramesASecond) {
    // The first display frame runs one step, then they come as whole display frames make them
    // due: two at 30 a second, one in about every 2.4 at 144.
    constexpr uint64_t kSteps = 31;
    struct Case {
        int rate;
        int displayFrames;
        uint64_t framesDrawn;
    };
    RatedRun at60;
    for (const Case& c : {Case{60, 31, 31}, Case{30, 16, 16}, Case{144, 73, 31}}) {
        SCOPED_TRACE(c.rate);
        StepLoop loop;
        DisplayClock display;
        use(loop, display);
        const RatedRun run = runAt(loop, display, c.rate, kSteps);
        EXPECT_EQ(run.displayFrames, c.displayFrames);
        EXPECT_EQ(run.framesDrawn, c.framesDrawn) << "one drawing a display frame with steps";
        EXPECT_EQ(run.gameMicroseconds, 31 * 16667) << "31 steps of 1/60 s, to the microsecond";
        EXPECT_NEAR(run.x, 310.0f, 0.01f);
        if (c.rate == 60) {
            at60 = run;
        }
        EXPECT_EQ(run.x, at60.x) << "the same state as at 60 frames a second";
    }
}

TEST_F(StepLoopTest, TimeWithTheFrameLoopStoppedIsNotOwed) {
    StepLoop loop;
    DisplayClock display;
    use(loop, display);
    runAt(loop, display, 60, 3);
    Director::getInstance().stopAnimation(); // the window is minimised, the page hidden
    display.wait(10.0);
    EXPECT_EQ(loop.runDueSteps(), 0);
    Director::getInstance().startAnimation();
    display.wait(0.5 / 60);
    EXPECT_EQ(loop.runDueSteps(), 0) << "half a step since the loop started again";
    EXPECT_GT(loop.secondsToNextStep(), 0.0);
    display.wait(0.5 / 60);
    EXPECT_EQ(loop.runDueSteps(), 1);
    EXPECT_EQ(loop.stepsRun(), 4u);
    EXPECT_NEAR(loop.gameTime(), 4.0 / 60, 1e-9);
}

} // namespace
