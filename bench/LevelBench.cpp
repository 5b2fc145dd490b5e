// Decoding built-in levels: one level as the Level-mode scene asks for it, and all 600.
#include "Classes/level/LevelManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

#include <benchmark/benchmark.h>

namespace {

engine::RefPtr<pellora::LevelManager> levelModeManager() {
    // The RefPtr takes its reference before the pool is drained, so the manager survives while
    // temporaries left by its creation are released outside the timed loops.
    engine::RefPtr<pellora::LevelManager> manager = pellora::LevelManager::create(1, 12, 8);
    engine::AutoreleasePool::current().drain();
    return manager;
}

void BM_LevelManagerGetLevel(benchmark::State& state) {
    auto manager = levelModeManager();
    int n = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager->getLevel(n));
        // Steps through levels 1 to 600 and wraps: 599 gives 600, and 600 gives 1. The average
        // therefore covers levels of differing content.
        n = n % 600 + 1;
    }
}
BENCHMARK(BM_LevelManagerGetLevel)->Unit(benchmark::kMicrosecond);

void BM_LevelManagerGetAll600Levels(benchmark::State& state) {
    auto manager = levelModeManager();
    for (auto _ : state) {
        for (int n = 1; n <= 600; ++n) {
            benchmark::DoNotOptimize(manager->getLevel(n));
        }
    }
}
BENCHMARK(BM_LevelManagerGetAll600Levels)->Unit(benchmark::kMillisecond);

void BM_LevelManagerGetEndlessRow(benchmark::State& state) {
    auto manager = levelModeManager();
    int k = 0;
    for (auto _ : state) {
        // The index starts at 0 and grows by one per iteration with no wrap, so no row is asked
        // for twice within a run.
        benchmark::DoNotOptimize(manager->getEndless(k++));
    }
}
BENCHMARK(BM_LevelManagerGetEndlessRow);

} // namespace
