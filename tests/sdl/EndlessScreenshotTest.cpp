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
#include "Classes/shell/PluginUtils.h"
#include "engine/director/Director.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sdl/SdlScreenshot.h"
#include "plugins/testing/RecordingPlugins.h"
#include "qv/QVDialogManager.h"
#include "tests/sdl/OffscreenGame.h"
#include "tests/sdl/SdlTestSupport.h"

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

class EndlessScreenshotTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        screen = std::make_unique<sdl_test::OffscreenGame>(
            folder, sdl_test::OffscreenFrame{designWidth() * 2, kFrameHeight, std::string(), 0.0},
            kPixelsPerPoint);
        ASSERT_TRUE(screen->isReady());
        pellora::PluginUtils::install(fakes.set());
        fakes.videoAds->setStatus("video", plugins::VideoAds::kStatusReady);
        ASSERT_TRUE(screen->createContext());
    }

    int designWidth() const { return GetParam(); }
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
    std::unique_ptr<sdl_test::OffscreenGame> screen;
};

TEST_P(EndlessScreenshotTest, GameNearTheLineAndItsResult) {
    engine::Director::getInstance().runWithScene(MainGame::Endless::scene());
    screen->frames(30);
    MainGame::Endless* g = game();
    ASSERT_NE(g, nullptr);
    // Fast to within 45 points of the line, where the up button is offered, then slowly on.
    sinkAt(60.0f);
    screen->framesUntil([g] { return g->getUpButton()->isVisible(); });
    ASSERT_TRUE(g->getUpButton()->isVisible());
    sinkAt(2.0f);
    screen->frames(20);
    // The guide, aimed up and to the left.
    const engine::Node* launcher = g->getItemContainer();
    const Vec2 egg = launcher->getParent()->convertToWorldSpace(launcher->getPosition());
    screen->mouse(SDL_MOUSEBUTTONDOWN, egg + Vec2(-40.0f, 100.0f));
    screen->mouse(SDL_MOUSEMOTION, egg + Vec2(-45.0f, 100.0f));

    const std::string suffix = std::to_string(designWidth()) + ".png";
    platform_sdl::SurfacePtr shown = screen->picture("endless-game-" + suffix);
    ASSERT_TRUE(shown);
    const auto pixel = [&](const Vec2& point) { return screen->at(*shown, point); };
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
    screen->mouse(SDL_MOUSEBUTTONUP, egg + Vec2(-45.0f, 100.0f));

    // Down to the line: the board freezes row by row, then the result slides in.
    sinkAt(120.0f);
    screen->framesUntil(
        [] { return qv::QVDialogManager::getInstance()->getCurrentDialog() != nullptr; }, 1200);
    auto* popup =
        dynamic_cast<pellora::EndPopup*>(qv::QVDialogManager::getInstance()->getCurrentDialog());
    ASSERT_NE(popup, nullptr);
    screen->frames(40); // slid in
    platform_sdl::SurfacePtr result = screen->picture("endless-result-" + suffix);
    ASSERT_TRUE(result);
    // The panel drawn with its art (the popup scales to the screen: the point is found through
    // the panel's own node), beside its score plates and above its buttons.
    EXPECT_TRUE(popup->getEndlessNode()->isVisible());
    engine::Node* panel = platform_headless::HeadlessRunner::findNode(*popup, "endlessNodePanel");
    ASSERT_NE(panel, nullptr);
    for (const Vec2 uv : {Vec2(0.08f, 0.5f), Vec2(0.5f, 0.34f)}) {
        const engine::Size size = panel->getContentSize();
        const Vec2 world = panel->convertToWorldSpace(Vec2(size.width * uv.x, size.height * uv.y));
        EXPECT_TRUE(
            near(screen->at(*result, world), atlasTexel("panel_endless.png", uv.x, uv.y), 24))
            << uv.x << ", " << uv.y;
    }
}

INSTANTIATE_TEST_SUITE_P(DesignWidths, EndlessScreenshotTest, ::testing::Values(270, 360));

} // namespace
