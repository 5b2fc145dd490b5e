// The Endless game as the desktop shows it, at the narrowest and the widest design width: a
// game with the field near the line, the up button offered and the guide aimed, then its result
// popup. Drawn by the SDL backend offscreen, written to PNGs and checked at chosen pixels (eggs
// on their cells with their art, the walls at the board's edges, the result panel). With
// PELLORA_SCREENSHOT_DIR naming a folder, the PNGs are also copied there for a look
// (docs/screenshots/ holds the reviewed ones).
#include "Classes/board/EggSprite.h"
#include "Classes/board/TovUtils.h"
#include "Classes/gameplay/MainGameEndless.h"
#include "Classes/screens/EndPopup.h"
#include "Classes/shell/Context.h"
#include "Classes/shell/PluginUtils.h"
#include "engine/director/Director.h"
#include "engine/director/EngineState.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlScreenshot.h"
#include "plugins/testing/RecordingPlugins.h"
#include "qv/QVDialogManager.h"
#include "testing/GameProcessState.h"
#include "tests/sdl/SdlTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

using engine::Vec2;
using pellora::EndlessDrift;
using pellora::MainGame;
using sdl_test::atlasTexel;
using sdl_test::near;

constexpr int kFrameHeight = 960; // 480 design points at content scale 2
constexpr float kPixelsPerPoint = 2.0f;
constexpr double kFrameSeconds = 1.0 / 60.0;

class EndlessScreenshotTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        sdl_test::useDummyDrivers();
        engine::resetEngineState();
        pellora::testing::resetGameProcessState();
        platform_sdl::SdlApplicationOptions options = sdl_test::offscreenOptions(
            folder, {designWidth() * 2, kFrameHeight, std::string(), 0.0});
        options.resourceRoot = PELLORA_RESOURCE_ROOT;
        app = std::make_unique<platform_sdl::SdlApplication>(options);
        ASSERT_TRUE(app->isReady());
        pellora::PluginUtils::install(fakes.set());
        fakes.videoAds->setStatus("video", plugins::VideoAds::kStatusReady);
        context = pellora::Context::create();
        ASSERT_TRUE(context);
    }
    void TearDown() override {
        engine::resetEngineState();
        pellora::testing::resetGameProcessState();
        context = nullptr;
        app.reset();
    }

    int designWidth() const { return GetParam(); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            app->runFrame(kFrameSeconds);
        }
    }
    static int pixelX(const Vec2& point) { return static_cast<int>(point.x * kPixelsPerPoint); }
    static int pixelY(const Vec2& point) {
        return static_cast<int>(kFrameHeight - point.y * kPixelsPerPoint);
    }
    void mouse(Uint32 type, const Vec2& point) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = pixelX(point);
            event.motion.y = pixelY(point);
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = pixelX(point);
            event.button.y = pixelY(point);
        }
        app->handleEvent(event);
        frames(1);
    }
    // Writes what is shown, keeps a copy when asked, and returns its pixels.
    platform_sdl::SurfacePtr shoot(const std::string& name) {
        const std::string path = folder.file(name);
        EXPECT_TRUE(platform_sdl::saveScreenshot(app->display().renderer(), path));
        if (const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR")) {
            std::filesystem::copy_file(path, std::filesystem::path(dir) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return platform_sdl::captureRenderer(app->display().renderer());
    }
    MainGame::Endless* game() const {
        return dynamic_cast<MainGame::Endless*>(MainGame::getInstance());
    }
    // The field sinks at `pointsPerSecond` from now on.
    void sinkAt(float pointsPerSecond) {
        EndlessDrift drift = game()->getDrift();
        drift.scrollAcceleration = 0.0f;
        drift.scrollSpeed = -pointsPerSecond / (EndlessDrift::kOffsetPerSpeed * 60.0f);
        game()->setDrift(drift);
    }

    sdl_test::ScratchFolder folder;
    plugins::RecordingPlugins fakes;
    std::unique_ptr<platform_sdl::SdlApplication> app;
    engine::RefPtr<pellora::Context> context;
};

TEST_P(EndlessScreenshotTest, GameNearTheLineAndItsResult) {
    engine::Director::getInstance().runWithScene(MainGame::Endless::scene());
    frames(30);
    MainGame::Endless* g = game();
    ASSERT_NE(g, nullptr);
    // Fast to within 45 points of the line, where the up button is offered, then slowly on.
    sinkAt(60.0f);
    for (int frame = 0; frame < 600 && !g->getUpButton()->isVisible(); ++frame) {
        frames(1);
    }
    ASSERT_TRUE(g->getUpButton()->isVisible());
    sinkAt(2.0f);
    frames(20);
    // The guide, aimed up and to the left.
    const engine::Node* launcher = g->getItemContainer();
    const Vec2 egg = launcher->getParent()->convertToWorldSpace(launcher->getPosition());
    mouse(SDL_MOUSEBUTTONDOWN, egg + Vec2(-40.0f, 100.0f));
    mouse(SDL_MOUSEMOTION, egg + Vec2(-45.0f, 100.0f));

    const std::string suffix = std::to_string(designWidth()) + ".png";
    platform_sdl::SurfacePtr shown = shoot("endless-game-" + suffix);
    ASSERT_TRUE(shown);
    const auto pixel = [&](const Vec2& point) {
        return platform_sdl::surfacePixel(*shown, pixelX(point), pixelY(point));
    };
    // Eggs of the lowest rows, drawn with their art on their cells (a quarter in from the left
    // edge: the centre carries the kind's white mark in some kinds).
    int checked = 0;
    for (int row = 8; row < 13 && checked < 4; ++row) {
        for (int column = 1; column < 8; ++column) {
            pellora::EggSprite* e = g->getEggAt(column, row);
            if (!e) {
                continue;
            }
            const Vec2 centre = g->getBoardItems()->convertToWorldSpace(e->getPosition());
            EXPECT_TRUE(near(pixel(centre + Vec2(-7.0f, 0.0f)),
                             atlasTexel(pellora::TovUtils::getEggsResourceFileName(e->getEggType()),
                                        0.27f, 0.5f),
                             24))
                << "egg (" << column << ", " << row << ")";
            ++checked;
            break;
        }
    }
    EXPECT_EQ(checked, 4);
    // The walls stand at the board's edges at this width.
    const engine::Rect& board = g->getBoardRect();
    EXPECT_TRUE(near(pixel(Vec2(board.getMinX() - 8.0f, 240.0f)),
                     atlasTexel("wall_left.png", 0.5f, 0.5f), 24));
    EXPECT_TRUE(near(pixel(Vec2(board.getMaxX() + 8.0f, 240.0f)),
                     atlasTexel("wall_right.png", 0.5f, 0.5f), 24));
    mouse(SDL_MOUSEBUTTONUP, egg + Vec2(-45.0f, 100.0f));

    // Down to the line: the board freezes row by row, then the result slides in.
    sinkAt(120.0f);
    for (int frame = 0; frame < 1200 && !qv::QVDialogManager::getInstance()->getCurrentDialog();
         ++frame) {
        frames(1);
    }
    auto* popup =
        dynamic_cast<pellora::EndPopup*>(qv::QVDialogManager::getInstance()->getCurrentDialog());
    ASSERT_NE(popup, nullptr);
    frames(40); // slid in
    platform_sdl::SurfacePtr result = shoot("endless-result-" + suffix);
    ASSERT_TRUE(result);
    // The panel drawn with its art (the popup scales to the screen: the point is found through
    // the panel's own node), beside its score plates and above its buttons.
    EXPECT_TRUE(popup->getEndlessNode()->isVisible());
    engine::Node* panel = platform_headless::HeadlessRunner::findNode(*popup, "endlessNodePanel");
    ASSERT_NE(panel, nullptr);
    for (const Vec2 uv : {Vec2(0.08f, 0.5f), Vec2(0.5f, 0.34f)}) {
        const engine::Size size = panel->getContentSize();
        const Vec2 world = panel->convertToWorldSpace(Vec2(size.width * uv.x, size.height * uv.y));
        EXPECT_TRUE(near(platform_sdl::surfacePixel(*result, pixelX(world), pixelY(world)),
                         atlasTexel("panel_endless.png", uv.x, uv.y), 24))
            << uv.x << ", " << uv.y;
    }
}

INSTANTIATE_TEST_SUITE_P(DesignWidths, EndlessScreenshotTest, ::testing::Values(270, 360));

} // namespace
