/*
 * Sets up a muted game on recording services for the frame benchmarks and times single steps of
 * its runner with a monotonic clock, in the seconds that manual timing expects.
 */
#include "bench/SilentGame.h"

#include "Classes/services/Audio.h"
#include "Classes/shell/PluginUtils.h"

#include <chrono>

namespace pellora_bench {
namespace {

platform_headless::HeadlessOptions benchOptions() {
    platform_headless::HeadlessOptions options;
    options.resourceRoot = PELLORA_RESOURCE_ROOT;
    options.captureDrawList = false;
    return options;
}

} // namespace

// The runner and the fakes are members declared before the context, so both exist when it is
// created and are destroyed after its reference is released.
SilentGame::SilentGame() : _runner(benchOptions()) {
    pellora::PluginUtils::install(_fakes.set());
    _context = pellora::Context::create();
    pellora::Audio::getInstance()->setSoundEnable(false);
}

double SilentGame::timedStep() {
    const auto start = std::chrono::steady_clock::now();
    _runner.step();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(end - start).count();
}

} // namespace pellora_bench
