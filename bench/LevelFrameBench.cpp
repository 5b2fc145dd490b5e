// Cost of one frame of a Level game (level 1, the real layout and art) while the player drags
// the aiming guide: a touch move every frame sweeping the usable angles. The frame is the
// runner's whole step: the input (the guide rebuilt: probe walk and dots), the action manager
// (the dots' pulses, the thrower, the swap hint), the scene's step, the board tick when due and
// the draw list. No backend draws it.
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/MainGameLevel.h"
#include "Classes/shell/StoredData.h"
#include "bench/SilentGame.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

void BM_LevelFrameWhileAiming(benchmark::State& state) {
    pellora_bench::SilentGame silent;
    pellora::testing::GameRunner& runner = silent.runner();
    pellora::data::CurrentLevel.set(1);
    engine::Director::getInstance().runWithScene(pellora::MainGame::Level::scene());
    runner.step(40); // the first egg rests in the launcher
    pellora::MainGame* game = pellora::MainGame::getInstance();
    if (!game || !game->getCurrentEgg()) {
        state.SkipWithError("no Level scene");
        return;
    }
    const pellora::EggSprite* egg = game->getCurrentEgg();
    const engine::Vec2 from = egg->getParent()->convertToWorldSpace(egg->getPosition());
    const auto pointAt = [&](float theta) {
        return from + engine::Vec2(-std::cos(theta), std::sin(theta)) * 100.0f;
    };
    runner.touchBegan(pointAt(1.0f));
    runner.step();
    if (!game->getAiming()) {
        state.SkipWithError("the touch was not accepted");
        return;
    }
    // 0.25 to 2.89 radians and back, 2 degrees a frame.
    float theta = 0.25f;
    float step = 0.0349f;
    for (auto _ : state) {
        theta += step;
        if (theta > 2.89f || theta < 0.25f) {
            step = -step;
            theta += 2 * step;
        }
        runner.touchMoved(pointAt(theta));
        state.SetIterationTime(silent.timedStep());
    }
    if (game->getArrowDots()->getChildren().empty()) {
        state.SkipWithError("the guide drew no dots");
    }
}
BENCHMARK(BM_LevelFrameWhileAiming)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
