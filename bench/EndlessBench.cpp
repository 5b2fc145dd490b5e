// Cost of one Endless frame late in a game: ten minutes of drift (the field sinks 21.5 points a
// second), 16 rows on the board and a row entering in the frame. The frame is the runner's
// whole step: input, the action manager, the Endless step (drift, the new row, the game-over
// test, the up button's poll), the scene's step, a board tick and the draw list.
#include "Classes/board/CellGeometry.h"
#include "Classes/gameplay/MainGameEndless.h"
#include "bench/SilentGame.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace {

using pellora::EndlessDrift;

// The drift after ten minutes at 60 frames a second.
EndlessDrift tenMinutesOfDrift() {
    EndlessDrift drift;
    for (int frame = 0; frame < 36000; ++frame) {
        drift.advance(1.0f / 60.0f);
        while (drift.takeRowShift(true) != EndlessDrift::RowShift::None) {
        }
    }
    return drift;
}

void BM_EndlessFrameAtTenMinutes(benchmark::State& state) {
    pellora_bench::SilentGame silent;
    pellora::testing::GameRunner& runner = silent.runner();
    engine::Director::getInstance().runWithScene(pellora::MainGame::Endless::scene());
    runner.step();
    auto* game = dynamic_cast<pellora::MainGame::Endless*>(pellora::MainGame::getInstance());
    if (!game) {
        state.SkipWithError("no Endless scene");
        return;
    }

    const EndlessDrift late = tenMinutesOfDrift();
    // One frame with the field at `offset`: the drift of that frame takes it past a row.
    auto frameFrom = [&](float offset) {
        EndlessDrift drift = late;
        drift.scrollOffset = offset;
        game->setDrift(drift);
        runner.step();
    };
    const float rowIn = -pellora::kRowHeightSingle + 0.01f;
    const float rowOut = pellora::kRowHeightSingle + 1.0f;
    for (int row = 0; row < 4; ++row) { // 13 rows of a new game, then 17
        frameFrom(rowIn);
    }
    for (auto _ : state) {
        frameFrom(rowOut); // back to 16 rows; the measured frame brings the 17th
        // Ticks come every 30 ms: this one falls due in the measured frame.
        runner.clock().advanceMicroseconds(20000);
        EndlessDrift drift = late;
        drift.scrollOffset = rowIn;
        game->setDrift(drift);
        state.SetIterationTime(silent.timedStep());
    }
    if (game->getLastRowIndex() != 17 || game->getInputLocked()) {
        state.SkipWithError("the board did not stay at 16 rows with a row entering");
    }
}
BENCHMARK(BM_EndlessFrameAtTenMinutes)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
