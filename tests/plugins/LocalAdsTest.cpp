// The desktop's simulated ads behind AdsUtils: the banner strip, the interstitial and the
// rewarded video on the overlay, the game standing still beneath them, the back key, and the
// "off" and "fail" switches, and a run without ad simulations.
#include "Classes/services/AdsUtils.h"
#include "Classes/shell/Texts.h"
#include "engine/base/HostBridge.h"
#include "engine/scene/Label.h"
#include "engine/scheduler/Scheduler.h"
#include "plugins/interfaces/HostAds.h"
#include "plugins/local/OverlayModal.h"
#include "tests/plugins/LocalSession.h"
#include "tests/services/LogCapture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using pellora::AdsUtils;
using plugins::SimulationSwitch;

using Session = pellora_test::LocalSession;

// Calls the ads through AdsUtils as the game does and judges them by what appears on the overlay.
// Each session is started with its own switches, or with the ad simulations left out, and its
// counters of frames, touches and keys tell whether the game ran or stood still beneath an ad.
// Frames are stepped by hand, so a countdown can be stopped one frame before its end. Rewards
// arrive through a callback into a local list, which shows both their value and how often they
// came.
TEST(LocalAdsTest, TheBannerIsAStripAtTheBottomTakingOnlyItsOwnTouches) {
    Session s;
    s.start();
    AdsUtils::getInstance()->showBanner();
    engine::Node* strip = s.onOverlay("banner");
    ASSERT_NE(strip, nullptr);
    const engine::Rect box = strip->getBoundingBox();
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    EXPECT_FLOAT_EQ(box.origin.y, engine::Director::getInstance().getVisibleOrigin().y);
    EXPECT_FLOAT_EQ(box.size.height, 40.0f);
    EXPECT_FLOAT_EQ(box.size.width, visible.width);

    // With the visible origin at y 0 the strip covers 0 to 40, so a tap at 20 lands on it and one
    // at 41 misses it by a single unit.
    s.runner.tap({visible.width / 2, 20.0f}); // on the strip
    EXPECT_EQ(s.game.touches, 0);
    s.runner.tap({visible.width / 2, 41.0f}); // just above it
    EXPECT_EQ(s.game.touches, 1);
    // Read after the taps, so that the ten steps below are all that is measured.
    const int frames = s.game.frames;
    s.runner.step(10);
    EXPECT_EQ(s.game.frames, frames + 10) << "the game runs on beside a banner";

    // Kept across a scene change; hidden by hideBanner.
    engine::Director::getInstance().replaceScene(engine::Scene::create());
    // A frame is run so that the scene change has been carried through before the overlay is
    // looked at again.
    s.runner.step();
    EXPECT_NE(s.onOverlay("banner"), nullptr);
    AdsUtils::getInstance()->hideBanner();
    EXPECT_EQ(s.onOverlay("banner"), nullptr);
}

TEST(LocalAdsTest, AnInterstitialStandsTheGameStillUntilItsCloseButtonOrTheBackKey) {
    // Each way of closing gets a session of its own, since the counters must start from zero for
    // both.
    for (const bool byBackKey : {false, true}) {
        Session s;
        s.start();
        // A node the game paused itself (a popup's pause) stays paused after the ad.
        engine::Node* pausedByGame = engine::Node::create();
        // Added beside the game's own node, so it is in the scene that the ad pauses and later
        // resumes.
        s.game.node->getParent()->addChild(pausedByGame);
        // Paused before the ad opens: a resume that simply woke every node in the scene would wake
        // this one too, and the last check of the loop would fail.
        pausedByGame->pause();

        AdsUtils::getInstance()->showInterstitial();
        ASSERT_NE(s.onOverlay("Interstitial ad"), nullptr);
        const int frames = s.game.frames;
        s.runner.step(30);
        s.runner.tap({100.0f, 200.0f});
        // The menu key stands for any key the game might hear. The back key cannot be used for
        // this, as it would close the ad.
        s.runner.keyReleased(engine::EventKeyboard::KeyCode::KEY_MENU);
        s.runner.step();
        EXPECT_EQ(s.game.frames, frames) << "the game stands still";
        EXPECT_EQ(s.game.touches, 0);
        EXPECT_EQ(s.game.keys, 0);

        if (byBackKey) {
            s.back();
        } else {
            s.runner.tapNode(*s.onOverlay("Close"));
        }
        EXPECT_EQ(s.onOverlay("Interstitial ad"), nullptr) << byBackKey;
        EXPECT_EQ(s.game.keys, 0) << "the back key that closed the ad is the ad's";
        s.runner.step(5);
        // At least five, not exactly five, because frames that pass while the ad is being closed
        // may count as well.
        EXPECT_GE(s.game.frames, frames + 5) << "and runs again";
        EXPECT_TRUE(engine::Director::getInstance().getScheduler()->isTargetPaused(pausedByGame));
    }
}

// The cases sit around the end of the countdown: closed after 299 frames the video pays nothing,
// after 300 it pays, and after 400 it still pays just once. The last case has the same 400 frames
// but is cancelled, so the way of closing outweighs a finished countdown.
TEST(LocalAdsTest, AVideoPaysOnlyWhenItsCountdownRanOut) {
    struct Case {
        int frames;  // watched before it is closed
        bool cancel; // closed by hideVideo (the game cancelling) instead of the back key
        bool rewarded;
    };
    // 5 s at 60 frames a second is 300 frames.
    const Case cases[] = {
        {0, false, false},  {299, false, false}, {300, false, true},
        {400, false, true}, {400, true, false}, // a cancelled video never pays
    };
    for (const Case& c : cases) {
        Session s;
        s.start();
        std::vector<bool> outcomes;
        // The callback writes to the local list by reference, so the list has to live until the
        // outcome has been reported.
        AdsUtils::getInstance()->showVideo([&](bool rewarded) { outcomes.push_back(rewarded); });
        // A static_cast of a null pointer stays null, so the assertion below still catches a
        // missing screen.
        auto* screen = static_cast<plugins::OverlayModal*>(s.onOverlay("Rewarded video"));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getText(), "Reward in 5 s");
        const int frames = s.game.frames;
        s.runner.step(c.frames);
        EXPECT_EQ(s.game.frames, frames) << "the game stands still under the video";
        if (c.cancel) {
            AdsUtils::getInstance()->hideVideo();
            // A cancelled video reports its false in a later frame, so the game is not called back
            // while it is still inside hideVideo. The step below brings that report.
            EXPECT_TRUE(outcomes.empty()) << "the reward never comes inside the closing call";
            s.runner.step();
        } else {
            s.back();
        }
        EXPECT_EQ(s.onOverlay("Rewarded video"), nullptr);
        // Comparing the whole list checks the value and the number of reports together.
        EXPECT_EQ(outcomes, std::vector<bool>{c.rewarded}) << c.frames;
        // Ten more frames would bring out a second, late report.
        s.runner.step(10);
        EXPECT_EQ(outcomes.size(), 1u);
        EXPECT_GT(s.game.frames, frames) << "the game goes on";
    }
}

TEST(LocalAdsTest, OffIsNeverReadyAndFailShowsNothingAndAsksNoOtherNetwork) {
    Session s;
    pellora_test::LogCapture log;
    // The two failing switches leave their ads available but make showing them fail, while Off
    // makes an ad unavailable from the start. The banner has to be off at both networks, because
    // the host's would otherwise stand in for the placement network's.
    s.start({{"admob.interstitial", SimulationSwitch::Fail},
             {"admob.banner", SimulationSwitch::Off},
             {"host.banner", SimulationSwitch::Off},
             {"adcolony.video", SimulationSwitch::Fail}});
    AdsUtils* ads = AdsUtils::getInstance();
    EXPECT_FALSE(ads->isAvaliableBanner());
    EXPECT_TRUE(ads->isAvaliableInterstitial());
    EXPECT_TRUE(ads->isAvaliableVideo());
    // Whatever was logged during start-up is dropped, so the count at the end covers the two show
    // calls.
    log.clear();

    ads->showInterstitial(); // the placement network fails; the host's ready one is not asked
    std::vector<bool> outcomes;
    ads->showVideo([&](bool rewarded) { outcomes.push_back(rewarded); });
    s.runner.step(2);
    EXPECT_TRUE(s.overlay()->getChildren().empty())
        << platform_headless::HeadlessRunner::dumpTree(*s.overlay());
    EXPECT_EQ(outcomes, std::vector<bool>{false}) << "a failed video reports false once";
    // One line for the interstitial and one for the video.
    EXPECT_EQ(log.count("could not"), 2u) << log.text();
}

} // namespace

namespace {

TEST(LocalAdsTest, WithoutAdSimulationsNoAdShowsAndARewardComesAtOnce) {
    namespace host = plugins::host_ads;
    Session s;
    // The false leaves the ad simulations out, and two switches set to On must not bring them
    // back.
    s.start({{"admob.banner", SimulationSwitch::On}, {"host.interstitial", SimulationSwitch::On}},
            false);
    AdsUtils* ads = AdsUtils::getInstance();
    EXPECT_FALSE(ads->isAvaliableBanner());
    EXPECT_FALSE(ads->isAvaliableInterstitial());
    // Without the simulations the bridge has no banner method registered, which is how the host's
    // lack of a banner shows.
    EXPECT_FALSE(engine::HostBridge::hasStaticMethod(host::kClassPath, host::kShowBanner,
                                                     host::kVoidSignature));
    ads->showBanner();
    ads->showInterstitial();
    ASSERT_TRUE(ads->isAvaliableVideo()) << "the rewarded offers are still made";
    std::vector<bool> outcomes;
    ads->showVideo([&](bool rewarded) { outcomes.push_back(rewarded); });
    EXPECT_TRUE(outcomes.empty()) << "the reward never comes inside the call";
    const int frames = s.game.frames;
    // One frame is enough to deliver the reward, with no screen and no countdown before it.
    s.runner.step();
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_TRUE(s.overlay()->getChildren().empty())
        << platform_headless::HeadlessRunner::dumpTree(*s.overlay());
    EXPECT_GT(s.game.frames, frames) << "nothing stood the game still";
    // With no video to watch, the offers must not mention one; the next test checks the same two
    // texts with simulations.
    EXPECT_EQ(pellora::texts::skipLevelOffer(), "SKIP THIS LEVEL?");
    EXPECT_EQ(pellora::texts::pushUpOffer(), "PUSH THEM UP?");
}

TEST(LocalAdsTest, WithAdSimulationsTheOffersAskToWatchAVideo) {
    Session s;
    s.start();
    EXPECT_EQ(pellora::texts::skipLevelOffer(), "WATCH A VIDEO TO SKIP THIS LEVEL?");
    EXPECT_EQ(pellora::texts::pushUpOffer(), "WATCH A VIDEO TO PUSH THEM UP?");
}

TEST(LocalAdsTest, TheHostServesWhenThePlacementNetworkIsOffAndLacksWhatIsSwitchedOff) {
    namespace host = plugins::host_ads;
    Session s;
    // The banner is off at the placement network alone, so the host can still serve it. The
    // interstitial is off at both, so nobody can.
    s.start({{"admob.banner", SimulationSwitch::Off},
             {"admob.interstitial", SimulationSwitch::Off},
             {"host.interstitial", SimulationSwitch::Off}});
    EXPECT_TRUE(engine::HostBridge::hasStaticMethod(host::kClassPath, host::kShowBanner,
                                                    host::kVoidSignature));
    // Switching a host ad off takes its method away from the bridge, rather than leaving one that
    // fails when called.
    EXPECT_FALSE(engine::HostBridge::hasStaticMethod(host::kClassPath, host::kShowInterstitial,
                                                     host::kVoidSignature));
    AdsUtils* ads = AdsUtils::getInstance();
    EXPECT_FALSE(ads->isAvaliableInterstitial());
    ads->showBanner();
    engine::Node* strip = s.onOverlay("banner");
    ASSERT_NE(strip, nullptr);
    // The strip's text names the network behind it, which proves that the host and not the
    // placement network served the banner.
    EXPECT_EQ(strip->describeContent(), "Ad · host banner");
    ads->hideBanner();
    EXPECT_EQ(s.onOverlay("banner"), nullptr);
}

} // namespace
