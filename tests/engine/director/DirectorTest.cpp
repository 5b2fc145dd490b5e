/*
 * Steps the director frame by frame in a headless runner and checks which scene runs and which
 * lifecycle moments the scenes log, in what order. A call such as replaceScene() or pushScene()
 * only asks for the change; a following runner.step() carries it out, so the tests step before
 * they look at the result. The logging scenes write into one log owned by the fixture, which is
 * cleared between phases so that an expectation covers a single change. The fade test uses plain
 * scenes and reads the colours of the last draw list instead.
 */
#include "engine/director/Director.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Autoreleased.h"
#include "engine/director/TransitionFade.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessRunner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Director;
using platform_headless::HeadlessRunner;

// A scene that logs its moments as "<name>:<moment>" and counts its frames.
class LoggingScene : public engine::Scene {
public:
    // The scene keeps a reference to the caller's log, so the log has to outlive it.
    // scheduleUpdate() is what gets update() called, and so what makes the frame count grow.
    static LoggingScene* create(const std::string& name, std::vector<std::string>& log) {
        return engine::autoreleased(new LoggingScene(log), [&](LoggingScene& scene) {
            scene.init();
            scene.setName(name);
            scene.scheduleUpdate();
        });
    }
    // Each override passes the moment on to the base class, which does the engine's own part of
    // it. The two entering moments are logged after that call, the two leaving ones and the
    // cleanup before it.
    void onEnter() override {
        Scene::onEnter();
        _log.push_back(getName() + ":enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        _log.push_back(getName() + ":entered");
    }
    void onExitTransitionDidStart() override {
        _log.push_back(getName() + ":leaving");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        _log.push_back(getName() + ":exit");
        Scene::onExit();
    }
    void cleanup() override {
        _log.push_back(getName() + ":cleanup");
        Scene::cleanup();
    }
    void update(float) override { ++frames; }
    int frames = 0;

private:
    explicit LoggingScene(std::vector<std::string>& log) : _log(log) {}
    // Shared by the scenes of a test, so that the order of moments between two scenes shows as
    // well.
    std::vector<std::string>& _log;
};

using Log = std::vector<std::string>;

class DirectorTest : public ::testing::Test {
protected:
    Log log; // outlives the runner, whose tear-down still logs the last scene's exit
    HeadlessRunner runner;
    Director& director = Director::getInstance();
};

TEST_F(DirectorTest, SceneChangesTakeEffectOnTheNextFrame) {
    LoggingScene* a = LoggingScene::create("a", log);
    director.runWithScene(a);
    EXPECT_EQ(director.getRunningScene(), nullptr);
    runner.step();
    EXPECT_EQ(director.getRunningScene(), a);
    EXPECT_EQ(log, (Log{"a:enter", "a:entered"}));

    log.clear();
    director.replaceScene(LoggingScene::create("b", log));
    EXPECT_EQ(director.getRunningScene(), a);
    runner.step();
    EXPECT_EQ(director.getRunningScene()->getName(), "b");
    // A replaced scene is taken down completely, cleanup included, before the next one enters. It
    // leaves no entry behind, so the stack stays at one.
    EXPECT_EQ(log, (Log{"a:leaving", "a:exit", "a:cleanup", "b:enter", "b:entered"}));
    EXPECT_EQ(director.getSceneStackSize(), 1u);
}

TEST_F(DirectorTest, PushedOverSceneWaitsPausedAndResumesWhenPoppedBack) {
    LoggingScene* a = LoggingScene::create("a", log);
    director.runWithScene(a);
    runner.step(3);
    const int framesBefore = a->frames;
    log.clear();

    director.pushScene(LoggingScene::create("b", log));
    runner.step(5);
    // There is no "a:cleanup" here: a scene that is pushed over exits but keeps its scheduled
    // update, which the second half of the test relies on.
    EXPECT_EQ(log, (Log{"a:leaving", "a:exit", "b:enter", "b:entered"}));
    EXPECT_LE(a->frames, framesBefore + 1); // at most the frame in which the push took effect
    EXPECT_EQ(director.getSceneStackSize(), 2u);

    log.clear();
    const int framesWhilePushed = a->frames;
    director.popScene();
    runner.step(5);
    // The popped scene does get its cleanup, because nothing will return to it, and the scene
    // below goes through both entering moments again.
    EXPECT_EQ(log, (Log{"b:leaving", "b:exit", "b:cleanup", "a:enter", "a:entered"}));
    EXPECT_EQ(director.getRunningScene(), a);
    EXPECT_GT(a->frames, framesWhilePushed); // its update was kept, not cleaned up
}

TEST_F(DirectorTest, PopToRootCleansUpEverySceneAboveTheRoot) {
    director.runWithScene(LoggingScene::create("a", log));
    runner.step();
    director.pushScene(LoggingScene::create("b", log));
    runner.step();
    director.pushScene(LoggingScene::create("c", log));
    runner.step();
    log.clear();

    director.popToRootScene();
    runner.step();
    // Scene b already left and exited when c was pushed over it, so only its cleanup remains.
    // Scene c was running and goes through all three leaving steps, and the root enters last.
    EXPECT_EQ(log, (Log{"b:cleanup", "c:leaving", "c:exit", "c:cleanup", "a:enter", "a:entered"}));
    EXPECT_EQ(director.getSceneStackSize(), 1u);
}

TEST_F(DirectorTest, PoppingTheLastSceneOrEndingTakesTheScenesOff) {
    director.runWithScene(LoggingScene::create("a", log));
    runner.step();
    log.clear();
    director.end();
    // The ended state is visible at once, before the next step; the scene's teardown is looked for
    // after that step.
    EXPECT_TRUE(director.isEnded());
    runner.step();
    EXPECT_EQ(log, (Log{"a:leaving", "a:exit", "a:cleanup"}));
    EXPECT_EQ(director.getRunningScene(), nullptr);
    // An ended director may still be stepped. The log has to stay at its three entries, so the
    // scene is not taken down a second time.
    runner.step(3); // nothing more happens
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(DirectorTest, StoppedFrameLoopRunsNothingButStillFreesTheFramesObjects) {
    LoggingScene* a = LoggingScene::create("a", log);
    director.runWithScene(a);
    runner.step(2);
    const int frames = a->frames;
    const uint64_t drawn = director.getTotalFrames();

    director.stopAnimation();
    // The new node waits in the autorelease pool with no owner. The pool is empty after the steps
    // below, which shows that it is drained even while the loop is stopped.
    engine::Node::create(); // made by a background handler, say
    runner.step(10);
    EXPECT_EQ(a->frames, frames);
    EXPECT_EQ(director.getTotalFrames(), drawn);
    EXPECT_EQ(engine::AutoreleasePool::current().size(), 0u);

    director.startAnimation();
    runner.step();
    // Exactly one more frame: the ten steps made while stopped are not caught up after the
    // restart.
    EXPECT_EQ(a->frames, frames + 1);
}

TEST_F(DirectorTest, TransitionEntersTheIncomingSceneOnceAndHandsOverAtTheEnd) {
    LoggingScene* a = LoggingScene::create("a", log);
    director.runWithScene(a);
    runner.step();
    log.clear();

    LoggingScene* b = LoggingScene::create("b", log);
    auto* transition = engine::TransitionScene::create(0.5f, b);
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->getInScene(), b);
    director.replaceScene(transition);
    runner.step();
    // In mid-transition both scenes are half way: a has begun to leave but has not exited, and b
    // has entered but has not been told that the transition finished.
    EXPECT_EQ(log, (Log{"a:leaving", "b:enter"}));
    EXPECT_TRUE(a->isRunning()); // the outgoing scene plays on during the transition

    runner.advance(0.5);
    runner.step();
    EXPECT_EQ(director.getRunningScene(), b);
    // Once the full 0.5 seconds have passed, b becomes the running scene itself without a second
    // "b:enter". The old scene exits before b is told that it has entered, and is cleaned up last.
    EXPECT_EQ(log, (Log{"a:leaving", "b:enter", "a:exit", "b:entered", "a:cleanup"}));
    EXPECT_EQ(director.getSceneStackSize(), 1u);
}

TEST_F(DirectorTest, FadeTransitionCoversTheSwitchWithItsColour) {
    auto* a = engine::Scene::create();
    // Red marks the scene: 10 for the outgoing one and 20 for the incoming one, so the draw list
    // tells which of the two is shown.
    a->addChild(engine::LayerColor::create(engine::Color4B(10, 0, 0, 255)));
    director.runWithScene(a);
    runner.step();
    auto* b = engine::Scene::create();
    b->addChild(engine::LayerColor::create(engine::Color4B(20, 0, 0, 255)));
    director.replaceScene(engine::TransitionFade::create(1.0f, b));

    // Expects two rectangles, the scene's layer first and the fade's cover drawn over it last.
    // Returns the cover's alpha and the layer's red. std::get throws if an item is not a DrawRect.
    auto coverAndScene = [&]() {
        const auto& items = runner.lastDrawList().items();
        EXPECT_EQ(items.size(), 2u);
        return std::make_pair(std::get<engine::DrawRect>(items.back()).color.a,
                              std::get<engine::DrawRect>(items.front()).color.r);
    };
    runner.step(16); // about a quarter of the way: the old scene half covered
    auto [cover, shown] = coverAndScene();
    // The cover goes from alpha 0 to 255 in the first half and back in the second, so a quarter
    // and three quarters of the way both give about 128. The tolerance of 10 is there because 16
    // and 46 steps do not hit those points exactly.
    EXPECT_NEAR(cover, 128, 10);
    EXPECT_EQ(shown, 10);
    runner.step(30); // three quarters: the new scene half uncovered
    std::tie(cover, shown) = coverAndScene();
    EXPECT_NEAR(cover, 128, 10);
    EXPECT_EQ(shown, 20);
    runner.step(20);
    EXPECT_EQ(director.getRunningScene(), b);
}

TEST_F(DirectorTest, TransitionWithoutAnIncomingSceneIsRefused) {
    EXPECT_EQ(engine::TransitionScene::create(1.0f, nullptr), nullptr);
}

} // namespace
