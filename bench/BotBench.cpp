// The cost of one bot decision on the real Level scene: every aim across the usable range
// flown on a copy of the board, each distinct landing cell attached for both eggs, the
// refinement around the best aim. The budget is 5 ms.
#include "Classes/gameplay/MainGameLevel.h"
#include "Classes/shell/Context.h"
#include "Classes/shell/StoredData.h"
#include "bot/Bot.h"
#include "bot/BotPlayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "testing/GameRunner.h"

#include <benchmark/benchmark.h>

namespace {

using pellora::MainGame;

// Level 600 fills ten rows: the most eggs the flights pass and the rules search.
void BM_BotDecisionOnAFullLevel(benchmark::State& state) {
    platform_headless::HeadlessOptions options;
    options.resourceRoot = PELLORA_RESOURCE_ROOT;
    options.captureDrawList = false;
    pellora::testing::GameRunner runner(options);
    engine::RefPtr<pellora::Context> context = pellora::Context::create();
    pellora::data::CurrentLevel.set(static_cast<int>(state.range(0)));
    engine::Director::getInstance().runWithScene(MainGame::Level::scene());
    for (int i = 0; i < 600 && !pellora::bot::BotPlayer::readyToShoot(); ++i) {
        runner.step();
    }
    if (!pellora::bot::BotPlayer::readyToShoot()) {
        state.SkipWithError("the Level scene never got ready to shoot");
        return;
    }
    const pellora::bot::Bot bot;
    int cells = 0;
    for (auto _ : state) {
        const pellora::bot::Decision decision = bot.decide(*MainGame::getInstance());
        cells = decision.landingCells;
        benchmark::DoNotOptimize(decision);
        engine::AutoreleasePool::current().drain();
    }
    state.counters["landing_cells"] = cells;
    engine::Director::getInstance().reset();
    context = nullptr;
    engine::AutoreleasePool::current().drain();
}
BENCHMARK(BM_BotDecisionOnAFullLevel)->Arg(1)->Arg(600)->Unit(benchmark::kMillisecond);

} // namespace
