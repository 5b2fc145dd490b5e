// One player's way through the screens as the desktop starts them: the splash, the menu, a
// Level game, the pause popup with sound switched off, back to the game, the menu, an Endless
// game; the running screen checked after every step.
#include "Classes/gameplay/MainGame.h"
#include "Classes/screens/MainMenu.h"
#include "Classes/screens/SettingPopup.h"
#include "Classes/shell/Edition.h"
#include "engine/files/SettingsStore.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "platform/headless/AudioRecorder.h"
#include "qv/QVDialogManager.h"
#include "tests/shell/LaunchedGame.h"

#include <gtest/gtest.h>

namespace {

using pellora_test::LaunchedGame;

TEST(PlayThrough, FromTheSplashThroughBothModesAndThePausePopup) {
    if (pellora::CURRENT_ITEM_TYPE == 0) {
        GTEST_SKIP() << "the egg edition opens the Level game from the splash; no menu";
    }
    LaunchedGame game;
    platform_headless::HeadlessRunner& runner = game.runner;
    ASSERT_TRUE(game.launch());
    EXPECT_EQ(LaunchedGame::screen(), "SplashLayer");
    runner.advance(2.6);
    auto* menu = LaunchedGame::screenAs<pellora::MainMenu>();
    ASSERT_NE(menu, nullptr) << LaunchedGame::screen();

    runner.tapNode(*menu->getLevelButton());
    runner.advance(0.5);
    ASSERT_EQ(LaunchedGame::screen(), "MainGame-Level");

    runner.keyReleased(engine::EventKeyboard::KeyCode::KEY_MENU);
    runner.advance(0.5);
    auto* popup = dynamic_cast<pellora::SettingPopup*>(
        qv::QVDialogManager::getInstance()->getCurrentDialog());
    ASSERT_NE(popup, nullptr);
    // The game beneath is paused: its back key does not ask to quit while the popup is up.
    runner.keyReleased(engine::EventKeyboard::KeyCode::KEY_BACK);
    runner.step(2);
    EXPECT_EQ(qv::QVDialogManager::getInstance()->getCurrentDialog(), popup);
    runner.tapNode(*popup->getSoundOnButton());
    runner.step();
    EXPECT_FALSE(engine::SettingsStore::getInstance().getBoolForKey("sound-enable", true));
    const size_t effects =
        runner.audio().recordsOf(platform_headless::AudioRecorder::Call::PlayEffect).size();
    runner.tapNode(*popup->getPlayButton());
    runner.advance(0.5);
    EXPECT_EQ(qv::QVDialogManager::getInstance()->getCurrentDialog(), nullptr);
    EXPECT_EQ(LaunchedGame::screen(), "MainGame-Level");

    // Level mode hides its menu button; the button's handler is what it would run.
    auto* level = LaunchedGame::screenAs<pellora::MainGame>();
    ASSERT_NE(level, nullptr);
    level->onMenuClicked(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    runner.step(2);
    menu = LaunchedGame::screenAs<pellora::MainMenu>();
    ASSERT_NE(menu, nullptr) << LaunchedGame::screen();
    EXPECT_TRUE(menu->showsInterstitialOnEntry());

    runner.tapNode(*menu->getEndlessButton());
    runner.advance(0.5);
    ASSERT_EQ(LaunchedGame::screen(), "MainGame-Endless");
    auto* score = dynamic_cast<engine::Label*>(runner.findNode("levelLabel"));
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getString(), "0");
    EXPECT_EQ(runner.audio().recordsOf(platform_headless::AudioRecorder::Call::PlayEffect).size(),
              effects)
        << "no effect once sound is off";
}

} // namespace
