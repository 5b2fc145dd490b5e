// pellora: the game in a desktop window. Reads the command line, finds the resource root, sets
// up the services' desktop simulations, launches the game through its application delegate
// and runs it until the window closes, the player quits or the run time is over.
//
// Exit status: 0 after a normal end; 1 when no window could be made or a screenshot could not
// be written; 2 for a bad command line, a resource root that is missing, lacks its layouts or
// holds a broken layout or neither font (StartupResources.h: one line naming the file and what
// to do), or a launch that could not build its first screen. A missing or broken atlas is told
// the same way and the game goes on without its pictures.
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/Edition.h"
#include "Classes/shell/GameConfig.h"
#include "Classes/shell/PluginUtils.h"
#include "app/desktop/DesktopOptions.h"
#include "app/desktop/ResourceLocation.h"
#include "app/desktop/SceneLog.h"
#include "app/desktop/StartupResources.h"
#include "app/desktop/WindowRecorder.h"
#include "app/headless/GameStateTrace.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/files/SettingsStore.h"
#include "engine/platform/AtomicFileWriter.h"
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

// One line each on standard error; false when one of them ends the game.
bool reportStartupFaults(const std::vector<StartupFault>& faults) {
    bool goOn = true;
    for (const StartupFault& fault : faults) {
        std::fprintf(stderr, "pellora: %s\n", fault.message.c_str());
        goOn = goOn && !fault.fatal;
    }
    return goOn;
}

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
    if (options.version) {
        std::printf("%s %s\n", PELLORA_PROGRAM_NAME, PELLORA_VERSION);
        return 0;
    }
    options.sdl.windowTitle = pellora::kEditionTitle;
    options.sdl.userFolder = pellora::kEditionTitle;
    if (options.sdl.resourceRoot.empty()) {
        options.sdl.resourceRoot =
            defaultResourceRoot("/proc/self/exe", PELLORA_PROGRAM_NAME, PELLORA_RESOURCE_ROOT);
    }
    // The engine reads below the root from its own folder, so a relative root is made whole.
    options.sdl.resourceRoot = wholePath(options.sdl.resourceRoot);
    if (!options.sdl.screenshotPath.empty()) {
        options.sdl.screenshotPath = wholePath(options.sdl.screenshotPath);
    }
    // A record that could not be written at the end would lose the whole run: refused first.
    if (!options.recordPath.empty()) {
        options.recordPath = wholePath(options.recordPath);
        if (!engine::AtomicFileWriter::checkOutputPath(options.recordPath, error)) {
            std::fprintf(stderr, "pellora: --record: %s\n", error.c_str());
            return kUsageError;
        }
    }
    engine::logInfo("pellora", "resources in %s", options.sdl.resourceRoot.c_str());
    if (!reportStartupFaults(checkResourceRoot(options.sdl.resourceRoot)) ||
        !reportStartupFaults(checkFonts(options.sdl.resourceRoot, options.sdl.defaultFont)) ||
        !reportStartupFaults(checkSounds(options.sdl.resourceRoot))) {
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
    // The window's height picks the size of the art, so its atlases are checked now.
    if (!reportStartupFaults(
            checkScreenResources(options.sdl.resourceRoot,
                                 engine::Director::getInstance().getView()->getFrameSize().height,
                                 pellora::CURRENT_ITEM_TYPE))) {
        return kUsageError;
    }
    pellora::PluginUtils::install(plugins::makeLocalPlugins(
        pellora::GameConfig::shared().serviceConfig(pellora::CURRENT_ITEM_TYPE)));
    SceneLog sceneLog(processStart);
    application.setFrameShownHandler(
        [&sceneLog](uint64_t framesShown) { sceneLog.frameShown(framesShown); });

    WindowRecorder recorder(application, seed);
    if (options.traceLast) {
        application.setRunEndHandler([&application] {
            const std::string line = pellora::headless::formatTraceLine(
                static_cast<long>(application.stepsRun()), pellora::headless::gameStateText());
            std::fputs(line.c_str(), stdout);
        });
    }

    int status = application.run();
    engine::SettingsStore::getInstance().flush();
    if (!options.recordPath.empty() && !recorder.save(options.recordPath, error)) {
        std::fprintf(stderr, "pellora: the record could not be written: %s\n", error.c_str());
        status = 1;
    }
    return status;
}
