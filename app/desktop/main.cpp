// pellora: the game in a desktop window. Reads the command line, finds the resource root, sets
// up the services' desktop simulations, launches the game through its application delegate
// and runs it until the window closes, the player quits or the run time is over.
//
// Exit status: 0 after a normal end; 1 when no window could be made or a screenshot could not
// be written; 2 for a bad command line, a resource root without layouts, or a launch that
// could not build its first screen.
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/Edition.h"
#include "Classes/shell/GameConfig.h"
#include "Classes/shell/PluginUtils.h"
#include "app/desktop/DesktopOptions.h"
#include "app/desktop/SceneLog.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/files/SettingsStore.h"
#include "platform/sdl/SdlApplication.h"
#include "plugins/local/LocalPlugins.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kUsageError = 2;

} // namespace

int main(int argc, char** argv) {
    const auto processStart = std::chrono::steady_clock::now();
    engine::logDebug("main", "Pellora (%s edition) starting",
                     pellora::GameConfig::editionName(pellora::CURRENT_ITEM_TYPE));

    DesktopOptions options;
    std::string error;
    if (!parseDesktopOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "pellora: %s\n%s", error.c_str(), desktopUsage().c_str());
        return kUsageError;
    }
    if (options.help) {
        std::fputs(desktopUsage().c_str(), stdout);
        return 0;
    }
    if (options.sdl.resourceRoot.empty()) {
        options.sdl.resourceRoot = PELLORA_RESOURCE_ROOT;
    }
    std::error_code ignored;
    if (!std::filesystem::is_directory(std::filesystem::path(options.sdl.resourceRoot) / "ccb",
                                       ignored)) {
        std::fprintf(stderr,
                     "pellora: %s holds no ccb/ folder of layouts; give the game's "
                     "resources with --resources DIR\n",
                     options.sdl.resourceRoot.c_str());
        return kUsageError;
    }

    const uint32_t seed = options.seed ? *options.seed : std::random_device{}();
    engine::logInfo("pellora", "seed %u (replay with --seed %u)", seed, seed);
    engine::Random::seed(seed);

    pellora::AppDelegate delegate;
    platform_sdl::SdlApplication application(options.sdl, &delegate);
    if (!application.isReady()) {
        return 1;
    }
    pellora::PluginUtils::install(plugins::makeLocalPlugins(
        pellora::GameConfig::shared().serviceConfig(pellora::CURRENT_ITEM_TYPE)));
    SceneLog sceneLog(processStart);
    application.setFrameShownHandler(
        [&sceneLog](uint64_t framesShown) { sceneLog.frameShown(framesShown); });

    const int status = application.run();
    engine::SettingsStore::getInstance().flush();
    return status;
}
