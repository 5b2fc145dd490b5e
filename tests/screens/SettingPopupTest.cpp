// The pause popup: its switches as stored and as tapped, the leaderboard of the mode, retry,
// share, closing, and switches that outlive the process.
#include "Classes/screens/SettingPopup.h"

#include "Classes/screens/EditionShare.h"
#include "Classes/services/Audio.h"
#include "Classes/services/AudioIds.h"
#include "Classes/shell/Context.h"
#include "Classes/shell/Edition.h"
#include "Classes/shell/GameConfig.h"
#include "Classes/shell/GameEvents.h"
#include "Classes/shell/PluginUtils.h"
#include "Classes/shell/StoredData.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/files/SettingsStore.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Scene.h"
#include "plugins/testing/RecordingPlugins.h"
#include "testing/GameRunner.h"
#include "tests/screens/StartedPopupFixture.h"
#include "tests/shell/StoreRestart.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using pellora::Audio;
using pellora::ModeType;
using pellora::SettingPopup;

class SettingPopupTest : public popup_test::StartedPopupFixture {
protected:
    // Builds the popup, gives it its mode before it is shown and waits for the slide to finish. On
    // failure it returns null, which each test checks.
    SettingPopup* open(ModeType mode = ModeType::Level) {
        // The log is cleared twice. This time it makes the screen reports counted below belong to
        // this popup; after the slide it drops everything that opening caused, so a test sees only
        // what its own taps did.
        fakes.log->clear();
        SettingPopup* popup = SettingPopup::node();
        screenReports = calls("AnalyticsPlugin.logScreen(\"SettingPopup\")").size();
        if (popup) {
            popup->setModeType(mode);
            popup->show(0);
            runner.step(kSlideFrames);
            fakes.log->clear();
        }
        return popup;
    }
    void tap(engine::ControlButton* button) {
        // This ends the helper, not the test that called it.
        ASSERT_NE(button, nullptr);
        runner.tapNode(*button);
        runner.step(); // the audio service plays its queue a frame later
    }
    // A running total since the runner started, so tests compare it with a count taken earlier.
    int clicks() {
        return runner.audio().effectsPlayed(Audio::getFilePathForSoundId(pellora::SoundId::Click));
    }

    size_t screenReports = 0; // by the last popup built
};

TEST_F(SettingPopupTest, TheSwitchButtonsShowTheStoredSwitches) {
    for (const bool sound : {true, false}) {
        for (const bool music : {true, false}) {
            // The switches are set before the popup is built, since it has to show what it finds
            // stored.
            Audio::getInstance()->setSoundEnable(sound);
            Audio::getInstance()->setMusicEnable(music);
            SettingPopup* popup = open();
            // Exactly one half of each switch is visible in any of the four combinations.
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->getSoundOnButton()->isVisible(), sound);
            EXPECT_EQ(popup->getSoundOffButton()->isVisible(), !sound);
            EXPECT_EQ(popup->getMusicOnButton()->isVisible(), music);
            EXPECT_EQ(popup->getMusicOffButton()->isVisible(), !music);
            EXPECT_EQ(screenReports, 1u);
            // The popup has to be gone before the next pass opens another.
            popup->hide();
            runner.step(kSlideFrames);
        }
    }
}

TEST_F(SettingPopupTest, TheSoundSwitchPlaysNoClickEitherWayAndIsStored) {
    SettingPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    // The total before both taps; it has to be the same at the end.
    const int before = clicks();
    // Off: the click is queued, but sound is off when the queue is played.
    tap(popup->getSoundOnButton());
    // The default passed here is the opposite of the value expected. If the tap had stored
    // nothing, the read would give true and fail; the same holds for the later reads of this kind.
    EXPECT_FALSE(engine::SettingsStore::getInstance().getBoolForKey("sound-enable", true));
    EXPECT_TRUE(popup->getSoundOffButton()->isVisible());
    EXPECT_FALSE(popup->getSoundOnButton()->isVisible());
    // On: sound was off when the handler began, so nothing was queued.
    tap(popup->getSoundOffButton());
    EXPECT_TRUE(engine::SettingsStore::getInstance().getBoolForKey("sound-enable", false));
    EXPECT_TRUE(popup->getSoundOnButton()->isVisible());
    EXPECT_EQ(clicks(), before);
    // The whole list is compared, so an extra event or a changed order fails too.
    EXPECT_EQ(
        calls("AnalyticsPlugin.logEvent("),
        (std::vector<std::string>{"AnalyticsPlugin.logEvent(\"Setting\", \"SoundOff\", \"\", 1)",
                                  "AnalyticsPlugin.logEvent(\"Setting\", \"SoundOn\", \"\", 1)"}));
}

TEST_F(SettingPopupTest, TheAimOnHoverSwitchShowsAndStoresItsState) {
    SettingPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getHoverOnButton()->isVisible()) << "on until the player turns it off";
    EXPECT_FALSE(popup->getHoverOffButton()->isVisible());
    const int before = clicks();
    tap(popup->getHoverOnButton());
    EXPECT_FALSE(engine::SettingsStore::getInstance().getBoolForKey("aim-on-hover", true));
    EXPECT_TRUE(popup->getHoverOffButton()->isVisible());
    EXPECT_FALSE(popup->getHoverOnButton()->isVisible());
    tap(popup->getHoverOffButton());
    EXPECT_TRUE(engine::SettingsStore::getInstance().getBoolForKey("aim-on-hover", false));
    // Unlike the sound switch, this one leaves sound on, so each of the two taps plays its click.
    EXPECT_EQ(clicks(), before + 2);
    EXPECT_EQ(calls("AnalyticsPlugin.logEvent("),
              (std::vector<std::string>{
                  "AnalyticsPlugin.logEvent(\"Setting\", \"HoverAimOff\", \"\", 1)",
                  "AnalyticsPlugin.logEvent(\"Setting\", \"HoverAimOn\", \"\", 1)"}));
    // Stored off, the next popup shows the off half.
    popup->hide();
    runner.step(kSlideFrames);
    // The second tap left the setting on, so it is turned off in the store directly, without the
    // popup's help.
    pellora::data::AimOnHover.set(false);
    SettingPopup* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->getHoverOffButton()->isVisible());
}

TEST_F(SettingPopupTest, MusicOffAndOnAgainRestartsTheMusic) {
    // A track has to be chosen first, or there would be nothing to start again.
    Audio::getInstance()->playMusic(pellora::MusicId::Background);
    SettingPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    // Taken after the music started and the popup opened, so only records made by the two taps are
    // looked at below.
    const size_t before = runner.audio().records().size();
    tap(popup->getMusicOnButton());
    EXPECT_FALSE(engine::SettingsStore::getInstance().getBoolForKey("music-enable", true));
    tap(popup->getMusicOffButton());
    EXPECT_TRUE(engine::SettingsStore::getInstance().getBoolForKey("music-enable", false));
    size_t restarts = 0;
    const auto& records = runner.audio().records();
    for (size_t r = before; r < records.size(); ++r) {
        // The taps add click records as well, so both the kind of call and the track are checked.
        // Each match adds 1.
        restarts += records[r].call == platform_headless::AudioRecorder::Call::PlayMusic &&
                    records[r].path.find("background.mp3") != std::string::npos;
    }
    EXPECT_EQ(restarts, 1u) << "switched on again, the track starts over";
}

TEST_F(SettingPopupTest, TheLeaderboardButtonServesTheModesBoardOrSignsInFirst) {
    struct Case {
        ModeType mode;
        bool signedIn;
        bool signsIn; // the sign-in the button started goes through
        std::vector<std::string> calls;
    };
    // The two values differ so that the submitted number shows its source: Endless sends the high
    // score, 1520, and Level sends the stored level, 37.
    pellora::data::EndlessHighScore.set(1520);
    pellora::data::CurrentLevel.set(37);
    // Signed in, the score is submitted before the board is shown. Signed out, the tap only starts
    // the sign-in, and the rest follows if that goes through.
    const Case cases[] = {
        {ModeType::Endless,
         true,
         false,
         {"Games.submitScore(\"Endless\", 1520)", "Games.showLeaderboard(\"Endless\")"}},
        {ModeType::Level,
         true,
         false,
         {"Games.submitScore(\"Level\", 37)", "Games.showLeaderboard(\"Level\")"}},
        {ModeType::Level, false, false, {"Games.signin()"}},
        {ModeType::Endless,
         false,
         true,
         {"Games.signin()", "Games.submitScore(\"Endless\", 1520)",
          "Games.showLeaderboard(\"Endless\")"}},
    };
    for (const Case& c : cases) {
        fakes.games->setSignedIn(c.signedIn);
        SettingPopup* popup = open(c.mode);
        ASSERT_NE(popup, nullptr);
        tap(popup->getLeaderboardButton());
        if (c.signsIn) {
            // The fake does not finish a sign-in by itself, so the test reports the connection.
            // The popup must have remembered that a leaderboard was waiting.
            fakes.games->listener()->onConnectionChanged(true);
        }
        std::vector<std::string> acted;
        for (const std::string& line : calls("Games.")) {
            // Questions about the sign-in state are left out, since how often the popup asks does
            // not matter. Calling rfind from position 0 tests for a prefix.
            if (line.rfind("Games.isSignedIn", 0) != 0 && line.rfind("Games.isConnected", 0) != 0) {
                acted.push_back(line);
            }
        }
        EXPECT_EQ(acted, c.calls) << c.signedIn;
        popup->hide();
        runner.step(kSlideFrames);
    }
}

TEST_F(SettingPopupTest, RetryRestartsTheStoredLevelOnceThePopupHasGone) {
    pellora::data::CurrentLevel.set(37);
    std::vector<int> restarts;
    engine::EventListenerCustom* listener =
        pellora::event::NewLevel.addListener([&restarts](int level) { restarts.push_back(level); });
    // An ad is ready, so that a retry has one to show.
    fakes.placementAds->setAvailable("interstitial", true);
    SettingPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    // The tap helper runs a frame or more, but far less than the slide, so the popup is still on
    // its way out at the next check.
    tap(popup->getRetryButton());
    EXPECT_TRUE(restarts.empty()) << "not while the popup slides out";
    EXPECT_EQ(calls("AnalyticsPlugin.logEvent(").size(), 1u) << "logged at the tap";
    runner.step(kSlideFrames);
    // The event carries the stored level, and it is sent once.
    EXPECT_EQ(restarts, std::vector<int>{37});
    EXPECT_EQ(calls("PlacementAds.show(\"interstitial\")").size(), 1u);
    // The listener writes to a vector of this test, so it must not outlive it.
    engine::Director::getInstance().getEventDispatcher()->removeEventListener(listener);
}

TEST_F(SettingPopupTest, ShareSendsTheEditionsStorePageAndHashtag) {
    const pellora::GameConfig& config = pellora::GameConfig::shared();
    struct Case {
        int32_t itemType;
        std::string page, hashtag;
    };
    // Types 0 and 1 each pair a store page with a hashtag; type 2 goes down the path for a type
    // that is neither.
    const Case cases[] = {
        {0, config.storePage(0), "#Varnik"}, {1, config.storePage(1), "#Pellora"}, {2, "", ""}};
    for (const Case& c : cases) {
        const pellora::EditionShare share = pellora::editionShare(c.itemType);
        EXPECT_EQ(share.storePage, c.page) << c.itemType;
        EXPECT_EQ(share.hashtag, c.hashtag) << c.itemType;
    }
    // If the two pages were equal, the table above could not notice them being swapped.
    EXPECT_NE(config.storePage(0), config.storePage(1));

    SettingPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    tap(popup->getShareButton());
    // Fatal on purpose: the next check reads the first entry.
    ASSERT_EQ(calls("Share.share(").size(), 1u);
    const pellora::EditionShare mine = pellora::editionShare(pellora::CURRENT_ITEM_TYPE);
    // Only the start of the line is compared: the page, the hashtag and the two arguments after
    // them. What follows is left open.
    EXPECT_EQ(calls("Share.share(")[0].rfind("Share.share(\"" + mine.storePage + "\", \"" +
                                                 mine.hashtag + "\", \"\", \"\"",
                                             0),
              0u)
        << calls("Share.share(")[0];
    EXPECT_TRUE(popup->isRunning()) << "the popup stays open";
}

TEST_F(SettingPopupTest, MoreGamesOpensTheDeveloperPageAndRateAsksTheReviewService) {
    SettingPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    tap(popup->getMoreGameButton());
    // The host records addresses that the game asks to open. The list must hold this one page and
    // nothing else.
    EXPECT_EQ(runner.host().openedUrls(),
              std::vector<std::string>{pellora::GameConfig::shared().developerPage()});
    tap(popup->getRateButton());
    // Any call to the review service will do; which one it is stays open.
    EXPECT_FALSE(calls("Review.").empty());
    // One event for each tap, in the order of the taps.
    EXPECT_EQ(
        calls("AnalyticsPlugin.logEvent("),
        (std::vector<std::string>{"AnalyticsPlugin.logEvent(\"Setting\", \"MoreGame\", \"\", 1)",
                                  "AnalyticsPlugin.logEvent(\"Setting\", \"Rate\", \"\", 1)"}));
    EXPECT_TRUE(popup->isRunning()) << "both leave the popup open";
}

TEST_F(SettingPopupTest, PlayAndATapOutsideCloseThePopupWithoutAnEvent) {
    for (const bool outside : {false, true}) {
        SettingPopup* popup = open();
        ASSERT_NE(popup, nullptr);
        // Closing may drop the last other reference, and isRunning is asked after that.
        engine::RefPtr<SettingPopup> keep(popup);
        if (outside) {
            // A point in the screen's corner, away from the panel, sent straight to the runner
            // because there is no button to tap.
            runner.tap({4, 4});
        } else {
            tap(popup->getPlayButton());
        }
        runner.step(kSlideFrames);
        EXPECT_FALSE(popup->isRunning()) << outside;
        // The log was cleared once the popup was open, so a line here could only come from closing
        // it.
        EXPECT_TRUE(calls("AnalyticsPlugin.logEvent(").empty()) << outside;
    }
}

TEST_F(SettingPopupTest, TheSwitchesOutliveTheProcess) {
    SettingPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    // Both switches start on, so it is the on halves that are visible and can be tapped.
    tap(popup->getSoundOnButton());
    tap(popup->getMusicOnButton());
    popup->hide();
    runner.step(kSlideFrames);

    // The store is restarted before the audio service is destroyed, so that the new service reads
    // what was really saved and not values left in memory.
    pellora::testing::restartSettingsStore(runner);
    Audio::destroyInstance();
    // This call builds a new audio service, which has to find both switches off.
    EXPECT_FALSE(Audio::getInstance()->isSoundEnable());
    EXPECT_FALSE(Audio::getInstance()->isMusicEnable());
    // The popup is built again too, to show that its buttons follow the reloaded values.
    popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getSoundOffButton()->isVisible());
    EXPECT_TRUE(popup->getMusicOffButton()->isVisible());
}

} // namespace
