// The ads facade over the recording networks: who serves each kind, who is asked, the pacing
// of interstitials on the manual clock, and videos that pay exactly once.
#include "Classes/services/AdsUtils.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "plugins/interfaces/HostAds.h"
#include "tests/services/LogCapture.h"
#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>

namespace {

using pellora::AdsUtils;
using Lines = std::vector<std::string>;

class AdsUtilsTest : public pellora_test::ServicesFixture {
protected:
    AdsUtils* ads() {
        AdsUtils* facade = AdsUtils::getInstance();
        fakes.log->clear(); // the set-up calls are PluginUtilsTest's
        return facade;
    }
    void ready(bool admob, bool host, const char* kind) {
        fakes.placementAds->setAvailable(kind, admob);
        if (std::string(kind) == "banner") {
            fakes.hostAds.setBannerAvailable(host);
        } else {
            fakes.hostAds.setInterstitialAvailable(host);
        }
    }
};

TEST_F(AdsUtilsTest, TheFirstReadyNetworkServesAndTheOthersAreNotAsked) {
    struct Case {
        bool admob, host;
        Lines banner;       // showBanner()
        Lines interstitial; // showInterstitial(), the run's first request
        bool available;     // isAvaliableBanner() and isAvaliableInterstitial()
    };
    const Case cases[] = {
        {true,
         true,
         {R"(PlacementAds.isAvailable("banner"))", R"(PlacementAds.show("banner"))"},
         {R"(PlacementAds.isAvailable("interstitial"))", R"(PlacementAds.show("interstitial"))"},
         true},
        {false,
         true,
         {R"(PlacementAds.isAvailable("banner"))", "HostAds.isFbBannerAvalible()",
          "HostAds.showFbBanner()"},
         {R"(PlacementAds.isAvailable("interstitial"))", "HostAds.isFbInterstitialAvalible()",
          "HostAds.showFbInterstitial()"},
         true},
        // The video network serves no banners or interstitials and is not asked for them.
        {false,
         false,
         {R"(PlacementAds.isAvailable("banner"))", "HostAds.isFbBannerAvalible()"},
         {R"(PlacementAds.isAvailable("interstitial"))", "HostAds.isFbInterstitialAvalible()"},
         false},
    };
    for (const Case& c : cases) {
        restartServices();
        AdsUtils* facade = ads();
        ready(c.admob, c.host, "banner");
        ready(c.admob, c.host, "interstitial");
        fakes.videoAds->setStatus("video", plugins::VideoAds::kStatusReady);

        facade->showBanner();
        EXPECT_EQ(fakes.log->lines(), c.banner) << c.admob << c.host;
        fakes.log->clear();
        facade->showInterstitial();
        EXPECT_EQ(fakes.log->lines(), c.interstitial) << c.admob << c.host;
        EXPECT_EQ(facade->isAvaliableBanner(), c.available);
        EXPECT_EQ(facade->isAvaliableInterstitial(), c.available);
        // Only the video network serves videos, whatever the others have.
        EXPECT_TRUE(facade->isAvaliableVideo());
        fakes.videoAds->setStatus("video", 2);
        EXPECT_FALSE(facade->isAvaliableVideo());
    }
}

TEST_F(AdsUtilsTest, HidesReachEveryNetwork) {
    AdsUtils* facade = ads();
    facade->hideBanner();
    EXPECT_EQ(fakes.log->lines(),
              (Lines{R"(PlacementAds.hide("banner"))", "HostAds.hideFbBanner()"}));
    fakes.log->clear();
    facade->hideInterstitial();
    EXPECT_EQ(fakes.log->lines(), (Lines{R"(PlacementAds.hide("interstitial"))"}));
    fakes.log->clear();
    facade->hideVideo();
    EXPECT_EQ(fakes.log->lines(), (Lines{"VideoAds.cancel()"}));
}

class AdsPacingTest : public AdsUtilsTest {};

TEST_F(AdsPacingTest, InterstitialsAreAtMostOneAMinute) {
    AdsUtils* facade = ads();
    struct Case {
        int64_t at; // µs since the first request
        bool ready;
        bool shown;
    };
    const Case cases[] = {
        {0, true, true},              // the run's first request passes
        {30000000, true, false},      // 30 s after it
        {61000000, true, true},       // 61 s after it
        {101000000, true, false},     // 40 s after the last shown: the window is not restarted
        {121000000 - 1, true, false}, // one µs short of 60 s after the last shown
        {121000000, true, true},      // 60 s after it
        {181000000, false, false},    // none ready: nothing shown, yet the window restarts
        {200000000, true, false},     // 19 s after that request (79 s after the last shown)
        {241000000, true, true},      // 60 s after it
    };
    int64_t now = 0;
    for (const Case& c : cases) {
        runner.clock().advanceMicroseconds(c.at - now);
        now = c.at;
        fakes.placementAds->setAvailable("interstitial", c.ready);
        fakes.log->clear();
        facade->showInterstitial();
        EXPECT_EQ(fakes.log->linesStartingWith("PlacementAds.show(").size(), c.shown ? 1u : 0u)
            << c.at;
    }
}

} // namespace

namespace {

// Stands for the popup a video callback holds.
class Held : public engine::Ref {};

TEST_F(AdsUtilsTest, AVideoPaysOnceAndLetsGoOfWhatItsCallbackHeld) {
    AdsUtils* facade = ads();
    fakes.videoAds->setStatus("video", plugins::VideoAds::kStatusReady);
    auto held = engine::makeRef<Held>();
    std::vector<bool> outcomes;
    facade->showVideo([&outcomes, held](bool success) { outcomes.push_back(success); });
    EXPECT_EQ(fakes.log->linesStartingWith("VideoAds.show("), (Lines{R"(VideoAds.show("video"))"}));
    EXPECT_EQ(held->getReferenceCount(), 2u);

    pellora_test::LogCapture log;
    fakes.videoAds->reward("video", true);
    EXPECT_EQ(held->getReferenceCount(), 1u) << "released right after the one delivery";
    fakes.videoAds->reward("video", true); // late or repeated: nobody waits
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(log.count("no callback waiting"), 1u) << log.text();

    // A callback still waiting is let go when a new request takes its place, or with the
    // services at the end of a run.
    facade->showVideo([held](bool) {});
    facade->showVideo([](bool) {});
    EXPECT_EQ(held->getReferenceCount(), 1u) << "released when replaced";
    AdsUtils::getInstance()->showVideo([held](bool) {});
    restartServices();
    EXPECT_EQ(held->getReferenceCount(), 1u) << "released with the services";
}

TEST_F(AdsUtilsTest, OnlyTheVideoZoneRewardsAndANetworkWithoutVideoNeverCalls) {
    struct Case {
        const char* zone;
        bool success;
        std::vector<bool> outcomes;
    };
    const Case cases[] = {
        {"video", true, {true}},
        {"video", false, {false}}, // closed early, failed or cancelled
        {"other", true, {}},
        {"other", false, {}},
    };
    for (const Case& c : cases) {
        AdsUtils* facade = ads();
        fakes.videoAds->setStatus("video", plugins::VideoAds::kStatusReady);
        std::vector<bool> outcomes;
        facade->showVideo([&outcomes](bool success) { outcomes.push_back(success); });
        fakes.videoAds->reward(c.zone, c.success);
        EXPECT_EQ(outcomes, c.outcomes) << c.zone << c.success;
        fakes.videoAds->reward("video", true); // clears what a case left waiting
    }

    // Status 3 only is ready: nothing shown, the callback neither called now nor later.
    AdsUtils* facade = ads();
    for (const int status : {0, 1, 2, 4}) {
        fakes.videoAds->setStatus("video", status);
        bool called = false;
        facade->showVideo([&called](bool) { called = true; });
        fakes.videoAds->reward("video", true);
        EXPECT_FALSE(called) << status;
    }
    EXPECT_TRUE(fakes.log->linesStartingWith("VideoAds.show(").empty());
}

TEST_F(AdsUtilsTest, AHostWithoutAMethodIsNotReadyAndLogsItOnce) {
    namespace host = plugins::host_ads;
    AdsUtils* facade = ads();
    fakes.hostAds.setBannerAvailable(true);
    fakes.hostAds.setInterstitialAvailable(true);
    fakes.hostAds.remove(host::kIsBannerAvailable);
    fakes.hostAds.registerWithSignature(host::kIsInterstitialAvailable, "()V");
    fakes.hostAds.remove(host::kHideBanner);

    pellora_test::LogCapture log;
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_FALSE(facade->isAvaliableBanner());
        EXPECT_FALSE(facade->isAvaliableInterstitial());
        facade->hideBanner();
    }
    EXPECT_EQ(log.count(host::kIsBannerAvailable), 1u) << log.text();
    EXPECT_EQ(log.count(host::kIsInterstitialAvailable), 1u) << log.text();
    EXPECT_EQ(log.count(host::kHideBanner), 1u) << log.text();
    EXPECT_EQ(log.lines().size(), 3u) << log.text();
    EXPECT_TRUE(fakes.log->linesStartingWith("HostAds.").empty());
    // The placement network still hides its banner.
    EXPECT_EQ(fakes.log->linesStartingWith("PlacementAds.hide(").size(), 2u);

    // Ready, but the host cannot show it: nothing shown, nobody else asked.
    fakes.hostAds.registerWithSignature(host::kIsBannerAvailable, host::kBooleanSignature);
    fakes.hostAds.remove(host::kShowBanner);
    fakes.log->clear();
    facade->showBanner();
    EXPECT_EQ(fakes.log->lines(),
              (Lines{R"(PlacementAds.isAvailable("banner"))", "HostAds.isFbBannerAvalible()"}));
    EXPECT_EQ(log.count(host::kShowBanner), 1u) << log.text();
}

} // namespace
