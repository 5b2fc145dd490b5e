// The cost of one bot decision on the real game scenes: every aim across the usable range
// flown on a copy of the board, each distinct landing cell attached for both eggs, the
// refinement around the best aim. The budget is 5 ms.
#include "Classes/gameplay/MainGameEndless.h"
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

// Level 600 fills ten rows: the most eggs the flights pass and the rules search. Argument 0
// is the Endless game at its start (18 rows, world positions).
void BM_BotDecision(benchmark::State& state) {
    platform_headless::HeadlessOptions options;
    options.resourceRoot = PELLORA_RESOURCE_ROOT;
    options.captureDrawList = false;
    pellora::testing::GameRunner runner(options);
    engine::RefPtr<pellora::Context> context = pellora::Context::create();
    const int level = static_cast<int>(state.range(0));
    if (level > 0) {
        pellora::data::CurrentLevel.set(level);
    }
    engine::Director::getInstance().runWithScene(level > 0 ? MainGame::Level::scene()
                                                           : MainGame::Endless::scene());
    for (int i = 0; i < 600 && !pellora::bot::BotPlayer::readyToShoot(); ++i) {
        runner.step();
    }
    if (!pellora::bot::BotPlayer::readyToShoot()) {
        state.SkipWithError("the Level scene never got ready to shoot");
        return;
    }
    pellora::bot::Bot bot;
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
BENCHMARK(BM_BotDecision)->Arg(1)->Arg(600)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
