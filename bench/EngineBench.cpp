// Costs of the engine's frame: a scene full of moving sprites, and custom-event delivery.
#include "engine/actions/ActionManager.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "platform/headless/HeadlessRunner.h"

#include <benchmark/benchmark.h>

namespace {

using engine::Director;
using engine::Vec2;

// One frame (input, scheduler with the action manager, visit into the draw list, drain) of a
// board-sized scene: 300 sprites, each with a running action, no drawing backend.
void BM_FrameOf300MovingSprites(benchmark::State& state) {
    // The runner is built from these options, so they have to be set before it. Turning the
    // capture off leaves the Director's own draw list in place, which the check further down still
    // reads.
    platform_headless::HeadlessOptions options;
    options.captureDrawList = false;
    platform_headless::HeadlessRunner runner(options);
    engine::SpriteFrameCache::getInstance().addSpriteFrame(
        engine::SpriteFrame::create("/bench/items.png", engine::Rect(0, 0, 60, 60)), "item_1.png");
    auto* scene = engine::Scene::create();
    auto* board = engine::Node::create();
    scene->addChild(board);
    for (int i = 0; i < 300; ++i) {
        engine::Sprite* egg = engine::Sprite::createWithSpriteFrameName("item_1.png");
        // Eight sprites to a row: the remainder picks the column and the integer division the row.
        // Sprite 299 is in column 3 of row 37, at (105, 977).
        egg->setPosition(15.0f + 30.0f * static_cast<float>(i % 8), 15.0f + 26.0f * (i / 8));
        egg->setScale(0.5f);
        // The two moves cancel out, so after each full second a sprite is back where it started.
        // The endless repeat keeps the action count at 300 however many frames the benchmark runs.
        auto* wobble = engine::Sequence::create(
            {engine::MoveBy::create(0.5f, Vec2(0, 4)), engine::MoveBy::create(0.5f, Vec2(0, -4))});
        egg->runAction(engine::RepeatForever::create(wobble));
        board->addChild(egg);
    }
    Director::getInstance().runWithScene(scene);
    // Frames run before the timed loop, so that the actions and the draw list reflect the new
    // scene when they are counted below.
    runner.step(2);
    // One running action and one draw entry per sprite are required. Without this check a scene
    // that failed to start, or sprites missing from the draw list, would give a time that looks
    // fast but means nothing.
    if (Director::getInstance().getActionManager()->getNumberOfRunningActions() != 300 ||
        Director::getInstance().getLastDrawList().size() != 300) {
        state.SkipWithError("the scene does not run 300 sprites with an action each");
        return;
    }

    for (auto _ : state) {
        runner.step();
    }
    // Counts sprites, not frames, so the reported rate is sprites per second.
    state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_FrameOf300MovingSprites)->Unit(benchmark::kMicrosecond);

// One named event delivered to ten listeners.
void BM_CustomEventToTenListeners(benchmark::State& state) {
    platform_headless::HeadlessRunner runner;
    engine::EventDispatcher& dispatcher = *Director::getInstance().getEventDispatcher();
    int deliveries = 0;
    // Each listener just raises a shared counter, which keeps the measured time close to the cost
    // of the dispatch itself.
    for (int i = 0; i < 10; ++i) {
        dispatcher.addCustomEventListener("FINISH_SHOOTING_EVENT",
                                          [&deliveries](engine::EventCustom*) { ++deliveries; });
    }
    for (auto _ : state) {
        dispatcher.dispatchCustomEvent("FINISH_SHOOTING_EVENT");
    }
    benchmark::DoNotOptimize(deliveries);
    // One dispatch reaches ten listeners, so the rate is in deliveries: 1000 iterations count as
    // 10000 items.
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_CustomEventToTenListeners);

} // namespace
