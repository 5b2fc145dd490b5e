// The game launched as the desktop starts it, on the game runner: the build's resources, the
// recording service fakes, the application delegate's launch. For tests that start from the
// splash screen or walk through the screens.
#pragma once

#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/PluginUtils.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "plugins/testing/RecordingPlugins.h"
#include "testing/GameRunner.h"

#include <filesystem>
#include <string>
#include <vector>

namespace pellora_test {

inline platform_headless::HeadlessOptions launchOptions(engine::Size framePixels = {405, 720},
                                                        std::string root = PELLORA_RESOURCE_ROOT) {
    platform_headless::HeadlessOptions options;
    options.framePixels = framePixels;
    options.resourceRoot = std::move(root);
    return options;
}

// A fresh copy of the build's resources in `root` without the named atlases of the medium art
// (the art a 405 × 720 frame takes), for launches that must go on without their pictures.
inline void copyResourcesWithoutAtlases(const std::filesystem::path& root,
                                        const std::vector<std::string>& atlases) {
    std::filesystem::remove_all(root);
    std::filesystem::copy(PELLORA_RESOURCE_ROOT, root, std::filesystem::copy_options::recursive);
    for (const std::string& atlas : atlases) {
        std::filesystem::remove(root / "resources-medium" / (atlas + ".plist"));
    }
}

class LaunchedGame {
public:
    explicit LaunchedGame(const platform_headless::HeadlessOptions& options = launchOptions())
        : runner(options) {
        pellora::PluginUtils::install(fakes.set());
    }

    // Runs the delegate's launch and the first frame; what the launch reported.
    bool launch() {
        const bool launched = runner.launch(delegate);
        runner.step();
        return launched;
    }

    // The class of the running screen (the running scene's first child); empty without one.
    static std::string screen() {
        const engine::Scene* scene = engine::Director::getInstance().getRunningScene();
        if (!scene || scene->getChildren().empty()) {
            return "";
        }
        return scene->getChildren().front()->getClassName();
    }
    // The running screen as T, or null.
    template <typename T>
    static T* screenAs() {
        const engine::Scene* scene = engine::Director::getInstance().getRunningScene();
        return scene && !scene->getChildren().empty()
                   ? dynamic_cast<T*>(scene->getChildren().front())
                   : nullptr;
    }

    pellora::testing::GameRunner runner;
    plugins::RecordingPlugins fakes;
    pellora::AppDelegate delegate;
};

} // namespace pellora_test
