// Start-up of the services: the layer with the edition's pair, then the facades in order, each
// setting up its plug-in; the review plug-in only without a stored answer; and no
// credential, id or page in the log or the call log.
#include "Classes/shell/PluginUtils.h"

#include "Classes/services/AdsUtils.h"
#include "Classes/services/ListenerShare.h"
#include "Classes/services/PlayServiceHandler.h"
#include "Classes/services/ReviewUtils.h"
#include "Classes/shell/Edition.h"
#include "Classes/shell/GameConfig.h"
#include "qv/QVInfoHelper.h"
#include "tests/services/ConfiguredSecrets.h"
#include "tests/services/LogCapture.h"
#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>

namespace {

using pellora::PluginUtils;
using Lines = std::vector<std::string>;

// The fixture installs the recording fakes before each test body, so every call the services make
// on a plug-in lands in fakes.log as a line of text to compare. Tests that need another resource
// root, or several runs within one test, use plain TEST and build their own runner and fakes.
class PluginUtilsTest : public pellora_test::ServicesFixture {};

TEST_F(PluginUtilsTest, TheLayerThenEveryServiceInOrder) {
    // 0 leads to the run with the review plug-in, 2 to the one without. restartServices() has to
    // come first in each pass: it also clears the call log, and the exact comparison below would
    // fail on lines left from the pass before.
    for (const int stored : {0, 2}) {
        restartServices();
        // Has to be stored before initialize(), which decides by it whether the review plug-in is
        // set up.
        qv::setInfoHelper("CurrentReviewState", stored);
        PluginUtils::initialize();

        // The call log holds the marks <token> and <key> in place of the values, so the line is
        // the same for each edition.
        Lines expected{R"(PluginLayer.init("<token>", "<key>", "all", false))"};
        if (stored == 0) {
            expected.insert(expected.end(), {"Review.init()", "Review.setListener()"});
        }
        expected.insert(expected.end(),
                        {"PlacementAds.init()", "PlacementAds.setListener()", "VideoAds.init()",
                         "VideoAds.setListener()", "Share.init()", "Share.setListener()",
                         "Games.init()", "Games.setListener()", "AnalyticsPlugin.init()",
                         "Social.init()", "Social.setListener()"});
        // The whole list is compared, so a missing, additional or misplaced call fails as well.
        EXPECT_EQ(fakes.log->lines(), expected) << stored;
    }
}

TEST_F(PluginUtilsTest, TheEditionsPairFromTheConfiguration) {
    PluginUtils::initialize();
    const auto pair = pellora::GameConfig::shared().credentials(pellora::CURRENT_ITEM_TYPE);
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(fakes.layer->token(), pair->appToken);
    EXPECT_EQ(fakes.layer->key(), pair->appKey);
    // The two editions' tokens must differ, or the checks above could not tell which pair had been
    // used.
    EXPECT_NE(pair->appToken, pellora::GameConfig::shared()
                                  .credentials(pellora::CURRENT_ITEM_TYPE == 0 ? 1 : 0)
                                  ->appToken);
}

TEST(PluginUtils, WithoutCredentialsTheLayerStaysUninitialisedAndTheServicesComeUp) {
    platform_headless::HeadlessOptions options;
    options.resourceRoot = PELLORA_SOURCE_DIR "/assets/layouts"; // no configuration file
    pellora::testing::GameRunner runner(options);
    plugins::RecordingPlugins fakes;
    PluginUtils::install(fakes.set());
    pellora_test::LogCapture log;
    PluginUtils::initialize();
    // The prefix covers every call on the layer, not just init.
    EXPECT_TRUE(fakes.log->linesStartingWith("PluginLayer.").empty());
    EXPECT_FALSE(fakes.log->linesStartingWith("PlacementAds.init()").empty());
    EXPECT_EQ(log.count("config/pellora.json"), 1u) << log.text();
}

TEST(PluginUtils, ASecondRunStartsWithFreshServices) {
    // Runner and fakes live for one pass only. A facade or pacing state that outlived the first
    // pass would show in the second as a missing init or a held-back interstitial.
    for (int run = 0; run < 2; ++run) {
        pellora::testing::GameRunner runner(pellora_test::servicesOptions());
        plugins::RecordingPlugins fakes;
        fakes.placementAds->setAvailable("interstitial", true);
        PluginUtils::install(fakes.set());
        PluginUtils::initialize();
        pellora::AdsUtils::getInstance()->showInterstitial(); // each run's first passes
        EXPECT_EQ(fakes.log->linesStartingWith("Review.init()").size(), 1u) << run;
        EXPECT_EQ(fakes.log->linesStartingWith("PlacementAds.show(").size(), 1u) << run;
        EXPECT_EQ(fakes.log->linesStartingWith("AnalyticsPlugin.init()").size(), 1u) << run;
    }
}

TEST_F(PluginUtilsTest, NoConfiguredValueReachesTheLogOrTheCallLog) {
    // Captures from before initialize(), so lines logged while the services start are searched
    // too.
    pellora_test::LogCapture log;
    PluginUtils::initialize();
    pellora::AdsUtils* ads = pellora::AdsUtils::getInstance();
    ads->showBanner();
    ads->showInterstitial();
    ads->showVideo([](bool) {});
    ads->hideBanner();
    pellora::PlayServiceHandler::getInstance()->submitScore("Level", 3);
    pellora::PlayServiceHandler::getInstance()->showLeaderboard("Level");
    pellora::ReviewUtils::getInstance()->rate();
    pellora::ListenerShare::getInstance()->share("t", "#Pellora", "", "");

    const pellora::GameConfig& config = pellora::GameConfig::shared();
    const Lines secrets = pellora_test::configuredSecrets(config, pellora::CURRENT_ITEM_TYPE);
    for (const std::string& secret : secrets) {
        // An empty text is found at position 0 of any string, so the searches below mean something
        // only for values that are really there.
        ASSERT_FALSE(secret.empty());
        EXPECT_EQ(log.text().find(secret), std::string::npos) << secret;
        EXPECT_EQ(fakes.log->text().find(secret), std::string::npos) << secret;
    }
}

} // namespace
