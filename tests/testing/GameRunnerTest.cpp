// Game runs one after another in one process: whatever a run leaves behind, the next one starts
// as a fresh process would.
#include "testing/GameRunner.h"

#include "Classes/gameplay/MainGame.h"
#include "Classes/services/AnalyticHandler.h"
#include "Classes/services/Audio.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/TimeUtils.h"
#include "engine/files/SettingsStore.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "plugins/testing/RecordingAnalytics.h"
#include "qv/QVDialogManager.h"
#include "testing/BoardScene.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using pellora::TimeUtils;
using pellora::testing::GameRunner;

// A session that reads two stopwatches (one per key kind) the way a touch gate does: the first
// read starts them, a later one says how long it has been.
std::vector<int64_t> stopwatchSession() {
    GameRunner runner;
    runner.advance(1.0);
    std::vector<int64_t> readings = {TimeUtils::getDeltaMicroseconds(7, true),
                                     TimeUtils::getDeltaMicroseconds("touch", true)};
    runner.advance(2.0);
    readings.push_back(TimeUtils::getDeltaMicroseconds(7, true));
    readings.push_back(TimeUtils::getDeltaMicroseconds("touch", true));
    return readings;
}

TEST(GameRunner, ASecondRunReadsItsStopwatchesAsTheFirstDid) {
    // The second run's clock starts at 0 again: a start time kept from the first run (3 s)
    // would read as −2 s at its first touch.
    const std::vector<int64_t> expected = {0, 0, 2'000'000, 2'000'000};
    EXPECT_EQ(stopwatchSession(), expected);
    EXPECT_EQ(stopwatchSession(), expected);
}

TEST(GameRunner, ASecondRunFindsNothingTheFirstLeftBehind) {
    auto analytics = std::make_shared<plugins::RecordingAnalytics>();
    pellora::AppDelegate delegate;
    engine::RefPtr<pellora::testing::BoardScene> keptScene; // outlives its run
    {
        GameRunner first;
        keptScene = pellora::testing::BoardScene::create(pellora::testing::BoardMode::Level);
        pellora::Audio::getInstance()->playSound(pellora::SoundId::Click); // queued, no frame ran
        pellora::AnalyticHandler::setPlugin(analytics);
        qv::QVDialogManager::getInstance()->pushDialog(nullptr, nullptr, 0);
        pellora::AppDelegate::sharedInstance = &delegate;
        engine::SettingsStore::getInstance().setBoolForKey("left-behind", true);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create("items.png", engine::Rect(0, 0, 30, 30)), "left.png");
    }
    GameRunner second;
    EXPECT_EQ(pellora::MainGame::getInstance(), nullptr);
    EXPECT_TRUE(pellora::Audio::getInstance()->getPendingSounds().empty());
    EXPECT_EQ(pellora::AnalyticHandler::getPlugin(), nullptr);
    EXPECT_TRUE(qv::QVDialogManager::getInstance()->getDialogs().empty());
    EXPECT_EQ(pellora::AppDelegate::sharedInstance, nullptr);
    EXPECT_FALSE(engine::SettingsStore::getInstance().getBoolForKey("left-behind", false));
    EXPECT_EQ(engine::SpriteFrameCache::getInstance().getSpriteFrameByName("left.png"), nullptr);
}

} // namespace
