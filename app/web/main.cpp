// pellora.js / pellora.wasm: the game in a web page. main() sets up the services' desktop
// simulations (the same overlays as the desktop game) and asks the page to open storage and load
// the fonts; the page then starts the game (WebApplication::start) and the browser runs its
// frames. The resources are the preloaded /res folder (app/web/CMakeLists.txt).
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/Edition.h"
#include "Classes/shell/GameConfig.h"
#include "Classes/shell/PluginUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "platform/web/WebApplication.h"
#include "plugins/local/LocalPlugins.h"

#include <chrono>
#include <cstdint>

int main() {
    engine::logInfo("main", "Pellora (%s edition) in the browser",
                    pellora::GameConfig::editionName(pellora::CURRENT_ITEM_TYPE));
    // A new game each visit, as the desktop game without --seed.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    engine::Random::seed(
        static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));

    // They live as long as the page: main returns and the browser keeps running frames.
    static pellora::AppDelegate delegate;
    static platform_web::WebApplication application(delegate, {});
    pellora::PluginUtils::install(plugins::makeLocalPlugins(
        pellora::GameConfig::shared().serviceConfig(pellora::CURRENT_ITEM_TYPE)));
    application.prepare();
    return 0;
}
