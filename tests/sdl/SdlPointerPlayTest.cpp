// Level 1 won in a desktop window with the mouse alone, "aim on hover" on and off: before each
// shot the pointer moves, no button held, to where the bot would touch (the guide follows it
// only with the switch on), then a click there shoots; a click on the launcher's egg swaps when
// the bot shoots the thrower's egg.
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/Dinosaur.h"
#include "Classes/gameplay/MainGameLevel.h"
#include "Classes/shell/PluginUtils.h"
#include "Classes/shell/StoredData.h"
#include "bot/Bot.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "plugins/testing/RecordingPlugins.h"
#include "tests/sdl/OffscreenGame.h"
#include "tests/sdl/SdlTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

using engine::Vec2;

constexpr int kMostShots = 40;
// Frames between two clicks: more than the 350 ms the game leaves between accepted touches.
constexpr int kClickGap = 24;

pellora::MainGame* game() {
    return pellora::MainGame::getInstance();
}

bool readyToShoot() {
    pellora::MainGame* g = game();
    pellora::EggSprite* current = g ? g->getCurrentEgg() : nullptr;
    return current && current->getParent() == g->getItemContainer() &&
           current->getNumberOfRunningActions() == 0 && g->getThrower()->getItem() &&
           !g->getMovingEgg() && !g->getShooting();
}

float shownDegrees() {
    return game()->getArrow()->getRotation() + 90.0f;
}

class SdlPointerPlayTest : public ::testing::TestWithParam<bool> {};

TEST_P(SdlPointerPlayTest, HoverAndClickWinLevelOne) {
    const bool aimOnHover = GetParam();
    sdl_test::ScratchFolder folder;
    plugins::RecordingPlugins fakes;
    sdl_test::OffscreenGame screen(folder, sdl_test::OffscreenFrame{405, 720, "", 0.0}, 1.5f);
    ASSERT_TRUE(screen.isReady());
    pellora::PluginUtils::install(fakes.set());
    ASSERT_TRUE(screen.createContext());
    pellora::PluginUtils::initialize();
    pellora::data::CurrentLevel.set(1);
    pellora::data::AimOnHover.set(aimOnHover);
    engine::Scene* scene = pellora::MainGame::Level::scene();
    ASSERT_NE(scene, nullptr);
    engine::Director::getInstance().runWithScene(scene);

    pellora::bot::Bot bot;
    int shots = 0;
    while (shots < kMostShots) {
        // Until the next egg is ready, or the game is over (won or lost).
        ASSERT_TRUE(screen.framesUntil([] { return readyToShoot() || game()->getInputLocked(); }))
            << "shot " << shots;
        if (game()->getInputLocked()) {
            break;
        }
        screen.frames(kClickGap);
        pellora::bot::Decision decision = bot.decide(*game());
        ASSERT_TRUE(decision.valid);
        if (decision.swap) {
            screen.click(game()->getCurrentEgg()->getWorldPosition());
            ASSERT_TRUE(screen.framesUntil(readyToShoot));
            screen.frames(kClickGap);
            decision = bot.decide(*game()); // now for the egg swapped in
            ASSERT_TRUE(decision.valid);
        }
        const float before = shownDegrees();
        screen.hover(decision.touch);
        // The pointer lands on a whole pixel: within half a degree of the bot's aim.
        const float expected = aimOnHover ? decision.theta * 57.29578f : before;
        EXPECT_NEAR(shownDegrees(), expected, 0.5f) << "shot " << shots;
        screen.click(decision.touch);
        ASSERT_NE(game()->getMovingEgg(), nullptr) << "shot " << shots;
        ++shots;
    }
    EXPECT_EQ(pellora::data::CurrentLevel.get(), 2) << "won in " << shots << " shots";
}

INSTANTIATE_TEST_SUITE_P(AimOnHover, SdlPointerPlayTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "on" : "off";
                         });

} // namespace
