// pellora.js / pellora.wasm: the game in a web page. main() seeds the game's random numbers (the
// page's ?seed=N, which loader.js passes as "--seed N", or a fresh seed), sets up the services'
// desktop simulations (the same overlays as the desktop game) and asks the page to open storage
// and load the fonts; the page then starts the game (WebApplication::start) and the browser runs
// its frames. The resources are the preloaded /res folder (app/web/CMakeLists.txt).
//
// Every launch is recorded in memory as the desktop game records it (app/replay/RunRecorder.h);
// the page's "save a replay" link downloads the record and the launch's settings beside it.
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/Edition.h"
#include "Classes/shell/GameConfig.h"
#include "Classes/shell/PluginUtils.h"
#include "app/headless/GameStateTrace.h"
#include "app/replay/RunRecorder.h"
#include "app/replay/SeedText.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/TextExcerpt.h"
#include "platform/web/WebApplication.h"
#include "platform/web/WebBridge.h"
#include "plugins/local/LocalPlugins.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <emscripten.h>
#include <memory>
#include <string>

namespace {

const char* const kTag = "main";

// They live as long as the page: main returns and the browser keeps running frames.
platform_web::WebApplication* g_application = nullptr;
std::unique_ptr<RunRecorder> g_recorder;

// The page's seed; a fresh one when it gave none or one that is no seed (logged).
uint32_t pageSeed(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--seed") {
        uint32_t seed = 0;
        if (parseSeed(argv[2], seed)) {
            return seed;
        }
        engine::logWarning(kTag,
                           "the page's seed \"%s\" is not a whole number from 0 to 4294967295: "
                           "a fresh one is used",
                           engine::excerpt(argv[2]).c_str());
    }
    // A new game each visit, as the desktop game without --seed.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

// Offers the file as a download and takes it out of the page's memory.
void download(const std::string& path) {
    if (!pelloraWebDownload(path.c_str())) {
        engine::logError("replay", "the browser could not be given %s", path.c_str());
    }
    std::remove(path.c_str());
}

} // namespace

int main(int argc, char** argv) {
    engine::logInfo(kTag, "Pellora (%s edition) in the browser",
                    pellora::GameConfig::editionName(pellora::CURRENT_ITEM_TYPE));
    const uint32_t seed = pageSeed(argc, argv);
    engine::logInfo(kTag, "seed %u (the page plays it again with ?seed=%u)", seed, seed);
    engine::Random::seed(seed);

    static pellora::AppDelegate delegate;
    static platform_web::WebApplication application(delegate, {});
    g_application = &application;
    pellora::PluginUtils::install(plugins::makeLocalPlugins(
        pellora::GameConfig::shared().serviceConfig(pellora::CURRENT_ITEM_TYPE)));
    application.setLaunchObserver([seed] {
        g_recorder = std::make_unique<RunRecorder>(g_application->stepLoop(),
                                                   g_application->view()->getFrameSize(), seed);
    });
    application.setLifecycleObserver([](bool hidden) {
        if (g_recorder) {
            g_recorder->background(hidden);
        }
    });
    application.prepare();
    return 0;
}

// The page's side (loader.js calls these).
extern "C" {

// "save a replay": the record and the launch's settings written into the page's memory
// (the working folder, so the log names them as the downloads do), offered as downloads, and
// taken out of memory again; the toast says where they went.
EMSCRIPTEN_KEEPALIVE void pelloraWebSaveReplay() {
    if (!g_recorder) {
        return; // the game has not started
    }
    const std::string path = g_recorder->saveReplay("", std::time(nullptr), "to your\ndownloads");
    if (path.empty()) {
        return;
    }
    download(path);
    const std::string settings =
        path.substr(0, path.size() - std::string(".record").size()) + ".settings.plist";
    if (FILE* file = std::fopen(settings.c_str(), "rb")) {
        std::fclose(file);
        download(settings);
    }
}

// For the page tests, as the desktop game's --trace-last: the trace line of the last step run,
// "STEP HASH STATE" as `pellora-headless --trace` prints it for that frame.
EMSCRIPTEN_KEEPALIVE const char* pelloraWebTraceLast() {
    static std::string line;
    line = pellora::headless::formatTraceLine(
        static_cast<long>(g_application ? g_application->stepLoop().stepsRun() : 0),
        pellora::headless::gameStateText());
    return line.c_str();
}
}
