// The first screens as the desktop shows them, offscreen at the narrowest and the widest design
// (270 and 360 points): the splash, the screen after it (the menu, or in the egg edition the
// Level game) and the pause popup over it, each drawn with its art. With
// PELLORA_SCREENSHOT_DIR naming a folder, the frames are written there as
// <edition>-<screen>-<width>.png for a look.
#include "Classes/screens/SettingPopup.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/Edition.h"
#include "Classes/shell/GameConfig.h"
#include "Classes/shell/PluginUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlScreenshot.h"
#include "plugins/testing/RecordingPlugins.h"
#include "testing/GameProcessState.h"
#include "tests/sdl/SdlTestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using engine::Vec2;
using sdl_test::atlasTexel;
using sdl_test::near;

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr float kPixelsPerPoint = 2.0f; // 960 pixels high: the medium art

struct Width {
    int pixels;
    int points;
};

class StartScreensScreenshotTest : public ::testing::TestWithParam<Width> {
protected:
    void SetUp() override {
        sdl_test::useDummyDrivers();
        engine::Director::getInstance().reset();
        pellora::testing::resetGameProcessState();
        engine::FileUtils::getInstance().reset();
        platform_sdl::SdlApplicationOptions options;
        options.offscreen = true;
        options.silent = true;
        options.frameWidth = GetParam().pixels;
        options.frameHeight = 960;
        options.resourceRoot = PELLORA_RESOURCE_ROOT;
        options.writableFolder = folder.path().string() + "/";
        pellora::PluginUtils::install(fakes.set());
        app = std::make_unique<platform_sdl::SdlApplication>(options, &delegate);
        ASSERT_TRUE(app->isReady());
        ASSERT_TRUE(delegate.launchFinished());
    }
    void TearDown() override {
        engine::Director::getInstance().reset();
        pellora::testing::resetGameProcessState();
        app.reset();
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::FileUtils::getInstance().reset();
        engine::AutoreleasePool::current().drain();
    }

    void playUntil(double seconds) {
        while (app->gameTime() + 1e-9 < seconds) {
            app->runFrame(kFrameSeconds);
        }
    }
    static std::string screen() {
        const engine::Scene* scene = engine::Director::getInstance().getRunningScene();
        return scene && !scene->getChildren().empty() ? scene->getChildren().front()->getClassName()
                                                      : "";
    }
    // The pixel shown at a design point.
    engine::Color4B shown(const Vec2& point) const {
        platform_sdl::SurfacePtr frame = platform_sdl::captureRenderer(app->display().renderer());
        return platform_sdl::surfacePixel(*frame, static_cast<int>(point.x * kPixelsPerPoint),
                                          static_cast<int>(960 - point.y * kPixelsPerPoint));
    }
    void keep(const std::string& name) const {
        const char* folderName = std::getenv("PELLORA_SCREENSHOT_DIR");
        if (!folderName) {
            return;
        }
        const std::string file = std::string(folderName) + "/" +
                                 pellora::GameConfig::editionName(pellora::CURRENT_ITEM_TYPE) +
                                 "-" + name + "-" + std::to_string(GetParam().points) + ".png";
        EXPECT_TRUE(platform_sdl::saveScreenshot(app->display().renderer(), file)) << file;
    }

    sdl_test::ScratchFolder folder;
    plugins::RecordingPlugins fakes;
    pellora::AppDelegate delegate;
    std::unique_ptr<platform_sdl::SdlApplication> app;
};

TEST_P(StartScreensScreenshotTest, SplashThenTheFirstScreenThenThePausePopup) {
    const Vec2 centre(GetParam().points / 2.0f, 240);
    playUntil(1.0);
    ASSERT_EQ(screen(), "SplashLayer");
    // The artwork is centred and covers the screen, however wide.
    EXPECT_TRUE(near(shown(centre), atlasTexel("splash_background.png", 0.5f, 0.5f), 8));
    keep("splash");

    playUntil(3.0);
    const bool egg = pellora::CURRENT_ITEM_TYPE == 0;
    ASSERT_EQ(screen(), egg ? "MainGame-Level" : "MainMenu");
    keep(egg ? "game" : "menu");

    engine::RefPtr<pellora::SettingPopup> popup = pellora::SettingPopup::node();
    ASSERT_TRUE(popup);
    popup->show(0);
    playUntil(3.6);
    // The panel's left margin, beside the wells (the popup is drawn at 0.92).
    EXPECT_TRUE(near(shown(centre + Vec2(-120 * 0.92f, 0)),
                     atlasTexel("panel_settings.png", 20 / 280.0f, 0.5f), 8));
    keep("settings");
}

INSTANTIATE_TEST_SUITE_P(DesignWidths, StartScreensScreenshotTest,
                         ::testing::Values(Width{540, 270}, Width{720, 360}),
                         [](const auto& info) { return std::to_string(info.param.points); });

} // namespace
