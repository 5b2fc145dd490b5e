// The Level game as the desktop shows it, in both editions and at the narrowest and widest
// screens the layouts serve (270 and 360 design points across): the level while the player
// aims, the won popup and the lost popup, each written to a PNG and checked at chosen pixels.
// With PELLORA_SCREENSHOT_DIR naming a folder, the PNGs are also copied there for a look. The
// popups come in both editions from any build (the editions share frame names); the aiming
// guide takes the kind colours of the edition built, so it is shown in that edition only.
#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/Dinosaur.h"
#include "Classes/gameplay/MainGameLevel.h"
#include "Classes/shell/Edition.h"
#include "Classes/shell/GameEvents.h"
#include "Classes/shell/PluginUtils.h"
#include "Classes/shell/StartupAtlases.h"
#include "Classes/shell/StoredData.h"
#include "engine/director/Director.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "platform/sdl/SdlScreenshot.h"
#include "plugins/testing/RecordingPlugins.h"
#include "qv/QVDialogManager.h"
#include "testing/EmptyBoard.h"
#include "tests/sdl/OffscreenGame.h"
#include "tests/sdl/SdlTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using engine::Color4B;
using engine::Vec2;
using sdl_test::atlasTexel;
using sdl_test::near;

constexpr int kFrameHeight = 720; // 480 design points at 1.5 pixels each
constexpr float kPixelsPerPoint = 1.5f;

enum class Screen { Aiming, Won, Lost };

struct Case {
    Screen screen;
    int edition;    // 0 egg, 1 bubble
    int frameWidth; // 405 pixels: 270 points; 540: 360
};

std::string caseName(const Case& c) {
    const char* screen = c.screen == Screen::Aiming ? "aiming"
                         : c.screen == Screen::Won  ? "won"
                                                    : "lost";
    return std::string("level-") + screen + "-" + (c.edition == 0 ? "egg" : "bubble") + "-" +
           std::to_string(static_cast<int>(c.frameWidth / kPixelsPerPoint));
}

class LevelScreenshotTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        screen = std::make_unique<sdl_test::OffscreenGame>(
            folder, sdl_test::OffscreenFrame{GetParam().frameWidth, kFrameHeight, "", 0.0},
            kPixelsPerPoint);
        ASSERT_TRUE(screen->isReady());
        pellora::PluginUtils::install(fakes.set());
        ASSERT_TRUE(screen->createContext());
        pellora::PluginUtils::initialize();
        // The edition's art: both share frame names, so one build shows either.
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        for (const std::string& atlas : pellora::startupAtlasNames(GetParam().edition)) {
            engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(atlas + ".plist");
        }
        pellora::data::CurrentLevel.set(14);
        engine::Scene* scene = pellora::MainGame::Level::scene();
        ASSERT_NE(scene, nullptr);
        engine::Director::getInstance().runWithScene(scene);
        screen->frames(40); // the first egg lands in the launcher
    }

    static Vec2 worldOf(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    static pellora::MainGame* game() { return pellora::MainGame::getInstance(); }
    // Writes the frame shown under the case's name, copies it when asked, and reads it back.
    platform_sdl::SurfacePtr capture() { return screen->picture(caseName(GetParam()) + ".png"); }
    // A point of the popup's panel (u from its left, v from its bottom, 280 × 300 points),
    // centred on the screen and scaled to fit its width.
    static Vec2 onPanel(float u, float v) {
        const engine::Size visible = engine::Director::getInstance().getVisibleSize();
        const float scale = std::min(1.0f, (visible.width - 10.0f) / 280.0f);
        return Vec2(visible.width / 2 + (u - 0.5f) * 280 * scale,
                    visible.height / 2 + (v - 0.5f) * 300 * scale);
    }
    void showPopup() {
        screen->framesUntil(
            [] { return qv::QVDialogManager::getInstance()->getCurrentDialog() != nullptr; });
        ASSERT_NE(qv::QVDialogManager::getInstance()->getCurrentDialog(), nullptr);
        screen->frames(40); // the slide-in is over after 0.3 s
    }

    sdl_test::ScratchFolder folder;
    plugins::RecordingPlugins fakes;
    std::unique_ptr<sdl_test::OffscreenGame> screen;
};

TEST_P(LevelScreenshotTest, ShowsTheScreenWithItsArt) {
    const Case& c = GetParam();
    pellora::MainGame* g = game();
    ASSERT_NE(g, nullptr);
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    EXPECT_FLOAT_EQ(visible.width, c.frameWidth / kPixelsPerPoint);
    pellora::EggSprite* current = g->getCurrentEgg();
    ASSERT_NE(current, nullptr);
    const Vec2 egg = worldOf(current);

    if (c.screen == Screen::Aiming) {
        if (c.edition != pellora::CURRENT_ITEM_TYPE) {
            // The arrow and the dots take the kind colours of the edition built.
            GTEST_SKIP() << "aiming is shown in the edition of the build";
        }
        platform_sdl::SurfacePtr before = screen->shown();
        const Vec2 aim = egg + Vec2(-std::cos(1.2f), std::sin(1.2f)) * 100.0f;
        screen->mouse(SDL_MOUSEBUTTONDOWN, aim);
        screen->mouse(SDL_MOUSEMOTION, aim + Vec2(0, 1));
        screen->frames(20);
        ASSERT_TRUE(g->getAiming());
        ASSERT_FALSE(g->getArrowDots()->getChildren().empty());
        platform_sdl::SurfacePtr shot = capture();
        ASSERT_TRUE(shot && before);
        // The current egg in the launcher, drawn with its kind's picture.
        const std::string picture = "item_" + std::to_string(current->getEggType() + 1) + ".png";
        EXPECT_TRUE(
            near(screen->at(*shot, egg + Vec2(0, -6)), atlasTexel(picture, 0.5f, 0.3f), 10));
        // The guide: a dot where the frame showed the board before.
        const Vec2 dot = worldOf(g->getArrowDots()->getChildren()[2]);
        EXPECT_FALSE(near(screen->at(*shot, dot), screen->at(*before, dot), 8)) << "no dot drawn";
        // The pause button in the menu button's place at the top right, at 0.8 scale.
        engine::Node* pause = g->getChildByName("buttons")->getChildByName("btnPause");
        const Vec2 button = worldOf(pause);
        EXPECT_GT(button.x, visible.width - 40.0f);
        EXPECT_TRUE(near(screen->at(*shot, button + Vec2(0, 14 * 0.8f)),
                         atlasTexel("btn_pause.png", 0.5f, 0.8f), 12));
        return;
    }

    if (c.screen == Screen::Won) {
        pellora::testing::takeEveryEggOff(*g);
        pellora::event::LEVEL_CLEAR_EVENT.dispatch();
    } else {
        g->getMatrixManager()->gameFail();
    }
    showPopup();
    platform_sdl::SurfacePtr shot = capture();
    ASSERT_TRUE(shot);
    const char* panel = c.screen == Screen::Won ? "panel_won.png" : "panel_lost.png";
    // The panel's cream card beside its title, and the Retry button's body.
    EXPECT_TRUE(near(screen->at(*shot, onPanel(0.12f, 0.5f)), atlasTexel(panel, 0.12f, 0.5f), 8));
    const float retryU = c.screen == Screen::Won ? 70.0f / 280 : 140.0f / 280;
    EXPECT_TRUE(near(screen->at(*shot, onPanel(retryU, 50.0f / 300)),
                     atlasTexel("btn_retry.png", 0.5f, 0.62f), 12));
    // The whole panel fits the screen.
    EXPECT_GE(onPanel(0, 0).x, 0.0f);
    EXPECT_LE(onPanel(1, 0).x, visible.width);
}

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (Screen screen : {Screen::Aiming, Screen::Won, Screen::Lost}) {
        for (int edition : {0, 1}) {
            for (int width : {405, 540}) {
                cases.push_back({screen, edition, width});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(BothEditionsBothWidths, LevelScreenshotTest,
                         ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = caseName(info.param);
                             for (char& ch : name) {
                                 if (ch == '-') {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

} // namespace
