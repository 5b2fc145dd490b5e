// Level 1 won in a desktop window with one input alone, the bot choosing each shot: the mouse
// with "aim on hover" on or off (the pointer moves, no button held, to where the bot would
// touch, the guide following it only with the switch on, then a click there shoots, and a click
// on the launcher's egg swaps), or SDL's virtual game pad (the stick pushed all the way towards
// the aim, A shoots, X swaps).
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

#include <SDL.h>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kMostShots = 40;
// Frames between two shots or swaps: more than the 350 ms the game leaves between them.
constexpr int kActionGap = 24;
constexpr float kDegreesPerRadian = 57.29578f;

enum class Way { HoverOn, HoverOff, Pad };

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

class SdlPlayTest : public ::testing::TestWithParam<Way> {
protected:
    void SetUp() override {
        screen = std::make_unique<sdl_test::OffscreenGame>(
            folder, sdl_test::OffscreenFrame{405, 720, "", 0.0}, 1.5f);
        ASSERT_TRUE(screen->isReady());
        pellora::PluginUtils::install(fakes.set());
        ASSERT_TRUE(screen->createContext());
        pellora::PluginUtils::initialize();
        pellora::data::CurrentLevel.set(1);
        pellora::data::AimOnHover.set(GetParam() == Way::HoverOn);
        if (GetParam() == Way::Pad) {
            plugged = sdl_test::plugVirtualPad();
            pad = plugged.joystick;
            ASSERT_NE(pad, nullptr);
        }
        engine::Scene* scene = pellora::MainGame::Level::scene();
        ASSERT_NE(scene, nullptr);
        engine::Director::getInstance().runWithScene(scene);
    }
    void TearDown() override {
        if (pad) {
            SDL_JoystickClose(pad);
            SDL_JoystickDetachVirtual(plugged.device);
        }
    }

    // The pad's button pressed and let go, a frame after each.
    void press(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(pad, button, 1);
        screen->frames(1);
        SDL_JoystickSetVirtualButton(pad, button, 0);
        screen->frames(1);
    }
    // The pad's stick pushed all the way in the shot's direction (−cos θ, sin θ), y down.
    void pushStick(float theta) {
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX,
                                   static_cast<Sint16>(-std::cos(theta) * 32767.0f));
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY,
                                   static_cast<Sint16>(-std::sin(theta) * 32767.0f));
        screen->frames(1);
    }
    void swap() {
        if (pad) {
            press(SDL_CONTROLLER_BUTTON_X);
        } else {
            screen->click(game()->getCurrentEgg()->getWorldPosition());
        }
    }
    // Aims as the way does and checks the guide; then shoots.
    void aimAndShoot(const pellora::bot::Decision& decision, int shot) {
        const float before = shownDegrees();
        if (pad) {
            pushStick(decision.theta);
            EXPECT_NEAR(shownDegrees(), decision.theta * kDegreesPerRadian, 0.05f) << shot;
            press(SDL_CONTROLLER_BUTTON_A);
            return;
        }
        screen->hover(decision.touch);
        // The pointer lands on a whole pixel: within half a degree of the bot's aim.
        const float expected =
            GetParam() == Way::HoverOn ? decision.theta * kDegreesPerRadian : before;
        EXPECT_NEAR(shownDegrees(), expected, 0.5f) << shot;
        screen->click(decision.touch);
    }

    sdl_test::ScratchFolder folder;
    plugins::RecordingPlugins fakes;
    std::unique_ptr<sdl_test::OffscreenGame> screen;
    sdl_test::VirtualPad plugged;
    SDL_Joystick* pad = nullptr;
};

TEST_P(SdlPlayTest, WinsLevelOne) {
    pellora::bot::Bot bot;
    int shots = 0;
    while (shots < kMostShots) {
        // Until the next egg is ready, or the game is over (won or lost).
        ASSERT_TRUE(screen->framesUntil([] { return readyToShoot() || game()->getInputLocked(); }))
            << "shot " << shots;
        if (game()->getInputLocked()) {
            break;
        }
        screen->frames(kActionGap);
        pellora::bot::Decision decision = bot.decide(*game());
        ASSERT_TRUE(decision.valid);
        if (decision.swap) {
            swap();
            ASSERT_TRUE(screen->framesUntil(readyToShoot));
            screen->frames(kActionGap);
            decision = bot.decide(*game()); // now for the egg swapped in
            ASSERT_TRUE(decision.valid);
        }
        aimAndShoot(decision, shots);
        ASSERT_NE(game()->getMovingEgg(), nullptr) << "shot " << shots;
        ++shots;
    }
    EXPECT_EQ(pellora::data::CurrentLevel.get(), 2) << "won in " << shots << " shots";
}

INSTANTIATE_TEST_SUITE_P(OneInputAlone, SdlPlayTest,
                         ::testing::Values(Way::HoverOn, Way::HoverOff, Way::Pad),
                         [](const ::testing::TestParamInfo<Way>& info) {
                             return info.param == Way::HoverOn    ? "hover_on"
                                    : info.param == Way::HoverOff ? "hover_off"
                                                                  : "pad";
                         });

} // namespace
