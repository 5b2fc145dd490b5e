// The start of the game up to its first splash frame, as the desktop runs it: the delegate's
// launch (view, context with search paths, atlases, stored progress, audio and loaders,
// services, the splash built from its layout) and the first frame. Headless (no pictures
// decoded) at the default 405 × 720 window and at 1080 × 1920 (4x art); with the SDL backend
// offscreen as well, where the atlas pictures are decoded and made into textures before the
// splash is built.
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/PluginUtils.h"
#include "plugins/testing/RecordingPlugins.h"
#include "testing/GameProcessState.h"
#include "testing/GameRunner.h"

#ifdef PELLORA_BENCH_SDL
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/SpriteFrameCache.h"
#include "platform/sdl/SdlApplication.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#endif

#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_LaunchToFirstSplashFrameHeadless(benchmark::State& state) {
    platform_headless::HeadlessOptions options;
    options.framePixels =
        engine::Size(static_cast<float>(state.range(0)), static_cast<float>(state.range(1)));
    options.resourceRoot = PELLORA_RESOURCE_ROOT;
    options.captureDrawList = false;
    for (auto _ : state) {
        auto runner = std::make_unique<pellora::testing::GameRunner>(options);
        auto fakes = std::make_unique<plugins::RecordingPlugins>();
        pellora::PluginUtils::install(fakes->set());
        auto delegate = std::make_unique<pellora::AppDelegate>();
        if (!runner->launch(*delegate)) {
            state.SkipWithError("the launch failed");
            break;
        }
        runner->step();
        state.PauseTiming(); // the teardown is not part of a start
        delegate.reset();
        fakes.reset();
        runner.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LaunchToFirstSplashFrameHeadless)
    ->Args({405, 720})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond);

#ifdef PELLORA_BENCH_SDL
void BM_LaunchToFirstSplashFrameSdlOffscreen(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("pellora-launch-bench-" + std::to_string(static_cast<long>(getpid())));
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        platform_sdl::SdlApplicationOptions options;
        options.offscreen = true;
        options.silent = true;
        options.frameWidth = static_cast<int>(state.range(0));
        options.frameHeight = static_cast<int>(state.range(1));
        options.resourceRoot = PELLORA_RESOURCE_ROOT;
        options.writableFolder = folder.string() + "/";
        auto fakes = std::make_unique<plugins::RecordingPlugins>();
        pellora::PluginUtils::install(fakes->set());
        auto delegate = std::make_unique<pellora::AppDelegate>();
        auto application = std::make_unique<platform_sdl::SdlApplication>(options, delegate.get());
        if (!application->isReady() || !delegate->launchFinished()) {
            state.SkipWithError("no offscreen surface or the launch failed");
            break;
        }
        application->runFrame(1.0 / 60.0);
        state.PauseTiming();
        engine::Director::getInstance().reset();
        application.reset();
        delegate.reset();
        fakes.reset();
        pellora::testing::resetGameProcessState();
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::FileUtils::getInstance().reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LaunchToFirstSplashFrameSdlOffscreen)
    ->Args({405, 720})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond);
#endif

} // namespace
