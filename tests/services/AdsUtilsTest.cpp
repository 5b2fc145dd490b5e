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
        resetServices();
        pellora::PluginUtils::install(fakes.set());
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

TEST_F(AdsUtilsTest, InterstitialsAreAtMostOneAMinute) {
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
