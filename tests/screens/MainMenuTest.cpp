// The main menu: its Level caption, the cover of wider screens, the two buttons, the ads on
// entry and the back key.
#include "Classes/screens/MainMenu.h"

#include "Classes/gameplay/Dinosaur.h"
#include "Classes/services/Audio.h"
#include "Classes/services/AudioIds.h"
#include "Classes/shell/StoredData.h"
#include "engine/director/Director.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Sprite.h"
#include "tests/shell/LaunchedGame.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using pellora::MainMenu;
using pellora_test::LaunchedGame;
using pellora_test::launchOptions;

// The launched game with the menu opened as the splash or a game opens it.
class MainMenuTest : public ::testing::Test {
protected:
    // The default frame is 270 design points wide, narrower than the 320-point artwork. The cover
    // tests below pass their own frame instead.
    explicit MainMenuTest(engine::Size frame = {405, 720}) : game(launchOptions(frame)) {}

    // Launches the game at the first call only, so a test can open the menu repeatedly in one
    // process and keep its stored data, ads and audio records. A failed launch gives null and
    // leaves `launched` false. Callers must check the result before using it.
    MainMenu* open(bool fromGame) {
        if (!launched && !(launched = game.launch())) {
            return nullptr;
        }
        engine::Director::getInstance().replaceScene(MainMenu::scene(fromGame));
        // The replaced scene needs this frame to become the running one; the lookup below asks for
        // the screen on show.
        game.runner.step();
        return LaunchedGame::screenAs<MainMenu>();
    }
    // Counts the clicks over the whole run so far, not since the last call, so a test takes the
    // count before and after a tap and compares the two.
    size_t clicks() {
        size_t played = 0;
        const std::string click = pellora::Audio::getFilePathForSoundId(pellora::SoundId::Click);
        for (const auto& record : game.runner.audio().records()) {
            // A substring match, so a record still counts when its path has a folder in front of
            // the sound's own path. The comparison adds 0 or 1.
            played += record.path.find(click) != std::string::npos;
        }
        return played;
    }

    LaunchedGame game;
    bool launched = false;
};

TEST_F(MainMenuTest, TheLevelButtonNamesTheStoredLevelWhenItIsABuiltInOne) {
    struct Case {
        int stored; // 0: nothing stored (a fresh installation)
        const char* caption;
    };
    // after levels 1 to 11 are won; the last level; past it after the last is won; nonsense
    const Case cases[] = {
        {0, "LEVEL 1"}, {12, "LEVEL 12"}, {600, "LEVEL 600"}, {601, "LEVEL 1"}, {-3, "LEVEL 1"}};
    // The order matters: the case with nothing stored must come first, since no later step clears
    // the level again.
    for (const Case& c : cases) {
        if (c.stored != 0) {
            pellora::data::CurrentLevel.set(c.stored);
        }
        MainMenu* menu = open(false);
        ASSERT_NE(menu, nullptr);
        // A button holds a title per state, so a caption set for one state alone would change
        // while the button is pressed.
        for (auto state : {engine::Control::State::NORMAL, engine::Control::State::HIGHLIGHTED}) {
            EXPECT_EQ(menu->getLevelButton()->getTitleForState(state), c.caption) << c.stored;
        }
        if (c.stored != 0) {
            // Falling back to level 1 is for display only: with 601 stored the caption reads LEVEL
            // 1, yet 601 must still be in the store afterwards.
            EXPECT_EQ(pellora::data::CurrentLevel.get(), c.stored) << "the menu writes nothing";
        }
    }
}

TEST_F(MainMenuTest, TheThrowerFindsItsTimelinesAndIdles) {
    MainMenu* menu = open(false);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->getDinosaur(), nullptr);
    auto* player = dynamic_cast<engine::TimelinePlayer*>(menu->getDinosaur()->getUserObject());
    ASSERT_NE(player, nullptr) << "the layout's player of the thrower is its user object";
    EXPECT_TRUE(player->hasTimeline("ThrowItem"));
    EXPECT_EQ(player->getRunningTimelineName(), "Normal");
}

TEST_F(MainMenuTest, NeitherTheBackKeyNorAnEntryFromTheSplashShowsAnythingButTheMenu) {
    // An interstitial is made ready so that its absence below shows the menu's own choice on this
    // entry, not the lack of an ad.
    game.fakes.placementAds->setAvailable("interstitial", true);
    MainMenu* menu = open(false);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(game.fakes.log->linesStartingWith("PlacementAds.hide(\"banner\")").empty());
    EXPECT_TRUE(game.fakes.log->linesStartingWith("PlacementAds.show(\"interstitial\")").empty());

    game.runner.keyReleased(engine::EventKeyboard::KeyCode::KEY_BACK);
    // Ten frames leave time for a scene change or an exit started by the key to show itself.
    game.runner.step(10);
    EXPECT_EQ(LaunchedGame::screen(), "MainMenu");
    EXPECT_FALSE(engine::Director::getInstance().isEnded());
}

TEST_F(MainMenuTest, FromAGameAReadyInterstitialShowsAndTheBannerHides) {
    for (const bool ready : {false, true}) {
        game.fakes.placementAds->setAvailable("interstitial", ready);
        // Each pass starts with a clear log, so the lines counted below belong to this entry
        // alone.
        game.fakes.log->clear();
        ASSERT_NE(open(true), nullptr);
        EXPECT_FALSE(game.fakes.log->linesStartingWith("PlacementAds.hide(\"banner\")").empty());
        // The count is exact, so an ad shown twice on one entry would fail as well.
        EXPECT_EQ(game.fakes.log->linesStartingWith("PlacementAds.show(\"interstitial\")").size(),
                  ready ? 1u : 0u);
    }
}

TEST_F(MainMenuTest, EachButtonClicksWhenSoundIsOnAndStartsItsMode) {
    struct Case {
        bool soundOn;
        bool level;
        const char* screen;
    };
    const Case cases[] = {{true, true, "MainGame-Level"},
                          {false, true, "MainGame-Level"},
                          {true, false, "MainGame-Endless"}};
    for (const Case& c : cases) {
        // The case before left a game on the screen, so the menu is opened afresh each time.
        MainMenu* menu = open(false);
        ASSERT_NE(menu, nullptr);
        pellora::Audio::getInstance()->setSoundEnable(c.soundOn);
        // Counted after the menu is up and the switch is set, so the difference below holds just
        // what the tap caused.
        const size_t before = clicks();
        game.runner.tapNode(c.level ? *menu->getLevelButton() : *menu->getEndlessButton());
        // The click is queued and played a frame later, and the new scene needs a frame too.
        game.runner.step(2);
        EXPECT_EQ(LaunchedGame::screen(), c.screen);
        EXPECT_EQ(clicks() - before, c.soundOn ? 1u : 0u) << c.screen;
    }
}

class MainMenuCoverTest : public MainMenuTest,
                          public ::testing::WithParamInterface<std::pair<engine::Size, float>> {
protected:
    // GetParam is static and is set before the fixture is built, so it can be read here, ahead of
    // the launch options that need the frame.
    MainMenuCoverTest() : MainMenuTest(GetParam().first) {}
};

TEST_P(MainMenuCoverTest, TheArtworkCoversWiderScreensEvenly) {
    MainMenu* menu = open(false);
    ASSERT_NE(menu, nullptr);
    // Both axes must have the same factor, or the artwork would be stretched out of shape.
    EXPECT_FLOAT_EQ(menu->getBackground()->getScaleX(), GetParam().second);
    EXPECT_FLOAT_EQ(menu->getBackground()->getScaleY(), GetParam().second);
}

// 1080 x 1920 is 270 points wide: the 320-point artwork already covers it; 768 x 1024 is
// 360 wide: scaled by 360 / 320.
INSTANTIATE_TEST_SUITE_P(DesignWidths, MainMenuCoverTest,
                         ::testing::Values(std::make_pair(engine::Size(1080, 1920), 1.0f),
                                           std::make_pair(engine::Size(768, 1024), 1.125f)),
                         [](const auto& info) {
                             const engine::Size frame = info.param.first;
                             // Test names allow no dots, so the sizes are cast to whole numbers:
                             // 768 by 1024 becomes 768x1024.
                             return std::to_string(static_cast<int>(frame.width)) + "x" +
                                    std::to_string(static_cast<int>(frame.height));
                         });

} // namespace
