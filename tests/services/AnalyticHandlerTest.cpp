// The analytics facade: each report reaches the installed plug-in unchanged, every plug-in
// that receives reports has been got ready once, and without one nothing happens.
#include "Classes/services/AnalyticHandler.h"

#include "plugins/testing/RecordingAnalytics.h"
#include "testing/GameRunner.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using pellora::AnalyticHandler;
using Call = plugins::RecordingAnalytics::Call;

// GoogleTest builds this fixture anew for each test, so every test installs its own recorder and
// none inherits a plug-in from the one before.
class AnalyticHandlerTest : public ::testing::Test {
protected:
    // Ends with no plug-in installed.
    pellora::testing::GameRunner runner;
};

TEST_F(AnalyticHandlerTest, ReportsReachThePluginUnchangedAfterItsInit) {
    auto recording = std::make_shared<plugins::RecordingAnalytics>();
    // The plug-in goes in before the first getInstance(), and the expected list below starts with
    // its init, ahead of any report.
    AnalyticHandler::setPlugin(recording);
    AnalyticHandler* handler = AnalyticHandler::getInstance();
    EXPECT_EQ(handler, AnalyticHandler::getInstance());

    handler->logScreen("QuestionPopup");
    handler->logEvent("EndPopup", "state | Success", "", 1);
    // The expression gives the smallest 32-bit int, because 2147483648 does not fit an int before
    // the minus applies. It must arrive as "-2147483648", so the full negative range survives the
    // conversion to text.
    handler->logEvent("Playing", "Endless", "Score", -2147483647 - 1);
    handler->logTiming("Loading", 1500, "MainGame", "Level 3");
    handler->logSocial("Facebook", "Share", "https://example.org/?a=\"b\"");

    // Comparing the entire list also fails on extra, missing or reordered calls. A second init
    // caused by the repeated getInstance() would show up here.
    EXPECT_EQ(
        recording->calls(),
        (std::vector<Call>{{"init", {}},
                           {"logScreen", {"QuestionPopup"}},
                           {"logEvent", {"EndPopup", "state | Success", "", "1"}},
                           {"logEvent", {"Playing", "Endless", "Score", "-2147483648"}},
                           {"logTiming", {"Loading", "1500", "MainGame", "Level 3"}},
                           {"logSocial", {"Facebook", "Share", "https://example.org/?a=\"b\""}}}));
}

TEST_F(AnalyticHandlerTest, APluginInstalledLaterIsGotReadyOnceAndTheOldOneHearsNoMore) {
    auto first = std::make_shared<plugins::RecordingAnalytics>();
    AnalyticHandler::setPlugin(first);
    AnalyticHandler::getInstance()->logScreen("MainGame");

    auto second = std::make_shared<plugins::RecordingAnalytics>();
    AnalyticHandler::setPlugin(second);
    AnalyticHandler::getInstance()->logScreen("SettingPopup");

    // The replaced plug-in keeps one init and its single screen, so neither the swap nor the later
    // report touched it.
    EXPECT_EQ(first->callsOf("init").size(), 1u);
    EXPECT_EQ(first->callsOf("logScreen"), (std::vector<Call>{{"logScreen", {"MainGame"}}}));
    EXPECT_EQ(second->calls(), (std::vector<Call>{{"init", {}}, {"logScreen", {"SettingPopup"}}}));

    // Without a plug-in the reports go nowhere, quietly.
    AnalyticHandler::setPlugin(nullptr);
    // The second recorder already holds two calls, init and logScreen; a count still at two shows
    // that the removed plug-in is no longer reached.
    AnalyticHandler::getInstance()->logEvent("MainGame", "Shoot", "", 1);
    EXPECT_EQ(second->calls().size(), 2u);
}

} // namespace
