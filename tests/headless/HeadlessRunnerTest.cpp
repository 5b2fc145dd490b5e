/*
 * Drives the engine through the headless runner and checks what a test may rely on: time, input,
 * recorded sound, scene dumps and clean-up. Time passes only when a frame is stepped, and a frame
 * moves the manual clock and the scheduler together. Input is queued when posted and reaches the
 * listeners in the next frame, while sound calls are stored with the number of the frame that made
 * them. The director, caches and clock are shared by the whole process, so a runner has to exist
 * before they are used, and its destruction resets them for the next one.
 */
#include "platform/headless/HeadlessRunner.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Director;
using engine::Vec2;
using platform_headless::AudioRecorder;
using platform_headless::HeadlessOptions;
using platform_headless::HeadlessRunner;

// A frame lasts 16666.67 microseconds, so the clock shows a truncated 16666 after the first.
// Adding 16666 sixty times would give only 999960; the exact 1000000 below needs the time to be
// derived from the frame count.
TEST(HeadlessRunner, FramesMoveTheManualClockByExactlyOneSixtiethOfASecond) {
    HeadlessOptions options;
    options.wallStartMilliseconds = 1700000000000;
    HeadlessRunner runner(options);
    // Later readings are compared with this one, so nothing depends on where the monotonic clock
    // starts.
    const int64_t start = engine::Platform::clock().monotonicMicroseconds();
    EXPECT_EQ(engine::Platform::clock().wallMilliseconds(), 1700000000000);

    runner.step();
    EXPECT_EQ(engine::Platform::clock().monotonicMicroseconds() - start, 16666);
    runner.step(59);
    EXPECT_EQ(engine::Platform::clock().monotonicMicroseconds() - start, 1000000); // no drift
    EXPECT_EQ(engine::Platform::clock().wallMilliseconds(), 1700000001000);
    // 2.5 s are 150 frames; with the 60 before them that makes 210 frames, or 3.5 s.
    runner.advance(2.5);
    EXPECT_EQ(runner.frame(), 60u + 150u);
    EXPECT_EQ(engine::Platform::clock().monotonicMicroseconds() - start, 3500000);

    // Setting the wall time moves its base only: it goes on with the frames, and 60 of them add
    // 1000 ms to the 5000.
    runner.clock().setWallMilliseconds(5000);
    runner.step(60);
    EXPECT_EQ(engine::Platform::clock().wallMilliseconds(), 6000);
}

TEST(HeadlessRunner, ScheduledTimeFollowsTheFrames) {
    HeadlessRunner runner;
    auto* scene = engine::Scene::create();
    Director::getInstance().runWithScene(scene);
    runner.step();
    // Zero can mean "not fired" because one frame has already run, so the counter is above 0
    // whenever the callback is called.
    uint64_t firedAt = 0;
    scene->scheduleOnce([&](float) { firedAt = runner.frame(); }, 0.5f, "half-second");
    // 29 frames are 0.483 s, too early for the half second. Two more make 0.517 s, which leaves
    // one frame of room for rounding in the summed float time.
    runner.step(29);
    EXPECT_EQ(firedAt, 0u);
    runner.step(2);
    EXPECT_NE(firedAt, 0u);
    EXPECT_LE(firedAt, 31u);
}

TEST(HeadlessRunner, AFrameOfAnyLengthMovesTheClockAndTheSchedulerAlike) {
    HeadlessRunner runner;
    auto* scene = engine::Scene::create();
    Director::getInstance().runWithScene(scene);
    // The scene is entered before scheduling starts, so this frame adds no entry to the recorded
    // steps.
    runner.stepFrame(0.0f); // the scene enters; no time passes
    const int64_t start = engine::Platform::clock().monotonicMicroseconds();
    std::vector<float> steps;
    // An interval of 0 asks for a call in every frame, and a frame of zero length still counts as
    // one: it is reported with a step of 0.
    scene->schedule([&](float dt) { steps.push_back(dt); }, 0.0f, "every-frame");
    runner.stepFrame(0.25f);
    runner.stepFrame(0.0f);
    // 0.25 has an exact binary form, so the clock and the recorded steps can be compared without a
    // tolerance.
    EXPECT_EQ(engine::Platform::clock().monotonicMicroseconds() - start, 250000);
    EXPECT_EQ(steps, (std::vector<float>{0.25f, 0.0f}));
}

TEST(HeadlessRunner, InputArrivesAtTheStartOfTheNextFrame) {
    HeadlessRunner runner;
    auto* scene = engine::Scene::create();
    Director::getInstance().runWithScene(scene);
    runner.step();
    std::vector<std::string> seen;
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [&](engine::Touch* touch, engine::Event*) {
        seen.push_back("began " + std::to_string(int(touch->getLocation().x)));
        // Returning true claims the touch, which a one-by-one listener has to do to be told of its
        // end.
        return true;
    };
    touches->onTouchEnded = [&](engine::Touch*, engine::Event*) { seen.push_back("ended"); };
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [&](engine::EventKeyboard::KeyCode code, engine::Event*) {
        seen.push_back("key " + std::to_string(static_cast<int>(code)));
    };
    auto& dispatcher = *Director::getInstance().getEventDispatcher();
    dispatcher.addEventListenerWithSceneGraphPriority(touches, scene);
    dispatcher.addEventListenerWithSceneGraphPriority(keys, scene);

    runner.touchBegan(Vec2(42, 10));
    // Posting alone must not call the listener; the touch waits for the step below.
    EXPECT_TRUE(seen.empty());
    runner.step();
    runner.touchEnded(Vec2(42, 10));
    // Touch end and key wait for the same frame, and must be delivered in the order in which they
    // were posted.
    runner.keyReleased(engine::EventKeyboard::KeyCode::KEY_BACK);
    runner.step();
    EXPECT_EQ(seen, (std::vector<std::string>{"began 42", "ended", "key 6"}));
}

TEST(HeadlessRunner, AudioCallsAreRecordedWithTheirFrame) {
    HeadlessRunner runner;
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is looked up. Its single byte is no real sound: only the call and its path are checked.
    std::ofstream(runner.writableFolder() + "click.mp3") << "x";
    // The effect is played by its bare name, which this root turns into the full path expected in
    // the record.
    engine::FileUtils::getInstance().setResourceRoot(runner.writableFolder());
    auto* scene = engine::Scene::create();
    Director::getInstance().runWithScene(scene);
    runner.step(3);
    scene->scheduleOnce([](float) { engine::AudioEngine::getInstance().playEffect("click.mp3"); },
                        0.0f, "click");
    runner.step(2);

    const auto effects = runner.audio().recordsOf(AudioRecorder::Call::PlayEffect);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].frame, 3u); // the fourth frame, counted from 0
    EXPECT_EQ(effects[0].path, runner.writableFolder() + "click.mp3");
}

TEST(HeadlessRunner, DumpListsTheVisibleTree) {
    HeadlessRunner runner;
    // The frame has to be in the cache before the sprite below asks for it by name.
    engine::SpriteFrameCache::getInstance().addSpriteFrame(
        engine::SpriteFrame::create("/art/items.png", engine::Rect(0, 0, 30, 30)), "item_1.png");
    auto* scene = engine::Scene::create();
    auto* board = engine::Node::create();
    board->setName("boardItems");
    board->setPosition(40, 130);
    auto* egg = engine::Sprite::createWithSpriteFrameName("item_1.png");
    egg->setTag(3);
    egg->setPosition(15, 15.5f);
    board->addChild(egg);
    auto* hidden = engine::Label::create("secret", "", 10);
    // Being invisible must keep this label, text included, out of the dump.
    hidden->setVisible(false);
    board->addChild(hidden);
    scene->addChild(board);
    scene->addChild(engine::Label::create("LEVEL 1", "", 10), 1, "levelLabel");
    Director::getInstance().runWithScene(scene);
    runner.step();

    // Each level of the tree is indented by two more spaces. Name and tag appear only where they
    // were set, and positions are relative to the parent: the egg shows (15,15.5), not its place
    // in the scene. Siblings keep their order, with the label of z order 1 after the board.
    EXPECT_EQ(runner.dumpScene(), "Scene pos=(0,0)\n"
                                  "  Node name=\"boardItems\" pos=(40,130)\n"
                                  "    Sprite tag=3 pos=(15,15.5) \"item_1.png\"\n"
                                  "  Label name=\"levelLabel\" pos=(0,0) \"LEVEL 1\"\n");
}

TEST(HeadlessRunner, TearDownLeavesAFreshEngineForTheNextRunner) {
    {
        HeadlessRunner runner;
        Director::getInstance().runWithScene(engine::Scene::create());
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create("/a.png", engine::Rect(0, 0, 1, 1)), "a.png");
        Director::getInstance().setContentScaleFactor(2);
        runner.touchBegan(Vec2(1, 1)); // still queued at the end
        runner.step(5);
        // No step follows, so this move is still waiting when the runner is destroyed.
        runner.touchMoved(Vec2(2, 2));
    }
    // Built only after the first runner has gone, as both work on the same singletons. The checks
    // below go through the state changed above: scene, frame count, frame cache and content scale.
    HeadlessRunner runner;
    EXPECT_EQ(Director::getInstance().getRunningScene(), nullptr);
    EXPECT_EQ(runner.frame(), 0u);
    EXPECT_EQ(engine::SpriteFrameCache::getInstance().size(), 0u);
    EXPECT_EQ(Director::getInstance().getContentScaleFactor(), 1.0f);
    EXPECT_EQ(Director::getInstance().getWinSize(), engine::Size(320, 480));
    EXPECT_TRUE(runner.audio().records().empty());
}

} // namespace
