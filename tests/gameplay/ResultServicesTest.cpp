// What the results of a Level game ask of the services: leaderboards, the interstitial, the
// review prompt on every tenth win, and the offer to skip a level lost three times for a
// rewarded video, with the video's result taken once.
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/MainGameLevel.h"
#include "Classes/level/LevelManager.h"
#include "Classes/screens/EndPopup.h"
#include "Classes/screens/QuestionPopup.h"
#include "Classes/shell/GameEvents.h"
#include "Classes/shell/StoredData.h"
#include "engine/director/Director.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Scene.h"
#include "plugins/interfaces/VideoAds.h"
#include "tests/gameplay/LevelGameFixture.h"
#include "tests/services/LogCapture.h"

#include <algorithm>
#include <cmath>

namespace gameplay_test {
namespace {

const float kUp = static_cast<float>(M_PI / 2);

// Plays whole wins and losses with real shots. lose and win end with the popup open and settled,
// and retry leads from a failure popup back to a loaded launcher, so losses chain as lose, retry,
// lose.
class ResultServicesTest : public LevelGameFixture {
protected:
    // A shot straight up that reaches the bottom row: the board freezes and the fail popup
    // comes once it has slid in.
    void lose() {
        // The chain's lowest egg has kind 11 % 3 = 2 and no egg in it has kind 5, so the shot
        // clears nothing and sticks.
        layChain(11);
        game()->getCurrentEgg()->setEggType(5);
        shoot(kUp);
        ASSERT_TRUE(stepUntil([this] { return dynamic_cast<pellora::EndPopup*>(topDialog()); }));
        // On a third loss the skip question opens over the failure popup during these frames, so
        // the wait above still sees the EndPopup on top.
        runner().step(30);
    }
    void win() {
        layClearingBoard();
        // Kind 0 is the kind of the whole chain, so the shot joins it and empties the board.
        game()->getCurrentEgg()->setEggType(0);
        shoot(kUp);
        ASSERT_TRUE(stepUntil([this] { return dynamic_cast<pellora::EndPopup*>(topDialog()); }));
        runner().step(30);
    }
    // Needs the failure popup on top. It returns only when the next shot can be fired, so lose may
    // follow at once.
    void retry() {
        runner().tapNode(*runner().findNode("btnRetryFail"));
        ASSERT_TRUE(stepUntil([this] { return topDialog() == nullptr; }));
        runner().step(13);
        ASSERT_TRUE(stepUntil([this] { return readyToShoot(); }));
    }
    // Level 9 with a video ready, lost three times: the third failure popup offers the skip.
    void loseThreeTimes() {
        startLevelReadyToShoot(9);
        fakes->videoAds->setStatus("video", plugins::VideoAds::kStatusReady);
        for (int loss = 1; loss <= 2; ++loss) {
            lose();
            retry();
        }
        // Not retried, so the popups of the third loss stay open for the test.
        lose();
    }
    // Null means that no question is on top; another popup may still be there.
    pellora::QuestionPopup* question() {
        return dynamic_cast<pellora::QuestionPopup*>(topDialog());
    }
    // Compares whole log lines, arguments included, and ignores order and repeats. Where the
    // number of calls matters, the tests count the lines taken by prefix.
    static bool has(const std::vector<std::string>& calls, const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

TEST_F(ResultServicesTest, AWinSubmitsTheNextLevelAndShowsAnInterstitial) {
    startLevelReadyToShoot(4);
    fakes->games->setSignedIn(true);
    fakes->placementAds->setAvailable("interstitial", true);
    // Drops the calls made during startup, so that the list below holds just those of the win.
    takeServiceCalls();
    win();
    const std::vector<std::string> calls = takeServiceCalls();
    // A win sends the level that comes next: 4 is won, 5 is submitted.
    EXPECT_TRUE(has(calls, R"(Games.submitScore("Level", 5))"));
    EXPECT_TRUE(has(calls, R"(AnalyticsPlugin.logEvent("Playing", "Success", "Level 5", 1))"));
    EXPECT_TRUE(has(calls, R"(PlacementAds.hide("banner"))"));
    EXPECT_TRUE(has(calls, R"(PlacementAds.show("interstitial"))"));
    EXPECT_FALSE(has(calls, "Review.show(false)"));
}

TEST_F(ResultServicesTest, EveryTenthWinAsksForAReviewInstead) {
    startLevelReadyToShoot(4);
    // A first win moves the counter from 1 to 2, so the tenth win finds it at 10 and leaves it at
    // 11.
    pellora::data::CompleteCounter.set(10);
    // An interstitial could be shown, so the review does not come up merely for lack of one.
    fakes->placementAds->setAvailable("interstitial", true);
    takeServiceCalls();
    win();
    const std::vector<std::string> calls = takeServiceCalls("Review.show");
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(pellora::data::CompleteCounter.get(), 11);
}

TEST_F(ResultServicesTest, ALossSubmitsTheLevelLost) {
    startLevelReadyToShoot(6);
    fakes->games->setSignedIn(true);
    takeServiceCalls();
    lose();
    const std::vector<std::string> calls = takeServiceCalls();
    // A loss sends the number of the level played, 6, without adding one, and to a different
    // leaderboard than a win.
    EXPECT_TRUE(has(calls, R"(Games.submitScore("HighLevel", 6))"));
    EXPECT_TRUE(has(calls, R"(AnalyticsPlugin.logEvent("Playing", "Fail", "Level 6", 1))"));
}

TEST_F(ResultServicesTest, TheThirdLossOffersTheSkipAndAWatchedVideoStartsTheNextLevel) {
    startLevelReadyToShoot(9);
    fakes->videoAds->setStatus("video", plugins::VideoAds::kStatusReady);
    // The losses are spelled out instead of calling loseThreeTimes, because the absence of the
    // offer is checked after each of the first two.
    for (int loss = 1; loss <= 2; ++loss) {
        lose();
        EXPECT_EQ(question(), nullptr) << "no offer after loss " << loss;
        retry();
    }
    lose();
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->getMessage(), "WATCH A VIDEO TO SKIP THIS LEVEL?");
    // Empties the log of the three losses, so the comparison below sees only what the video brings
    // about.
    takeEvents();
    runner().tapNode(*question()->getYesButton());
    EXPECT_EQ(takeServiceCalls(R"(VideoAds.show("video"))").size(), 1u);
    // The network reports the reward twice; the second is dropped.
    fakes->videoAds->reward("video", true);
    fakes->videoAds->reward("video", true);
    ASSERT_TRUE(stepUntil([this] { return topDialog() == nullptr; }));
    runner().step(13);
    // One SkipLevel, then the level after 9. Acting on the second reward would add another
    // SkipLevel.
    EXPECT_EQ(takeEvents(), "SkipLevel NewLevel=10");
    EXPECT_EQ(game()->getLevelManager()->getLevelIndex(), 10);
    EXPECT_EQ(pellora::data::CurrentLevel.get(), 10);
}

TEST_F(ResultServicesTest, AYesWithoutAVideoReadyClosesTheQuestion) {
    ASSERT_NO_FATAL_FAILURE(loseThreeTimes());
    ASSERT_NE(question(), nullptr);
    // The offer was made while the video was ready, so the yes has to look at the status again.
    fakes->videoAds->setStatus("video", 0); // gone before the player answers
    runner().tapNode(*question()->getYesButton());
    ASSERT_TRUE(stepUntil([this] { return question() == nullptr; }));
    EXPECT_NE(dynamic_cast<pellora::EndPopup*>(topDialog()), nullptr) << "the failure popup stays";
    // The raw string ends at its first bracket and quote, so the prefix is VideoAds.show with an
    // open bracket and matches any placement.
    EXPECT_TRUE(takeServiceCalls(R"(VideoAds.show()").empty());
}

TEST_F(ResultServicesTest, TheVideoResultActsOnceAndHoldsTheQuestion) {
    startLevelReadyToShoot(1);
    engine::RefPtr<pellora::QuestionPopup> asked = pellora::QuestionPopup::node();
    ASSERT_TRUE(asked);
    asked->show(0);
    runner().step(30);
    auto result = pellora::MainGame::Level::skipVideoResult(asked.get());
    asked = nullptr; // the callback alone holds it now
    takeEvents();
    result(true);
    result(true);
    // A refusal after the reward is ignored too: the first result settles it.
    result(false);
    ASSERT_TRUE(stepUntil([this] { return topDialog() == nullptr; }));
    // The question was opened without a lost game behind it, and SkipLevel comes alone, without a
    // NewLevel.
    EXPECT_EQ(takeEvents(), "SkipLevel");
}

TEST_F(ResultServicesTest, AVideoEndingAfterTheSceneChangedTouchesNothingAndLetsTheQuestionGo) {
    ASSERT_NO_FATAL_FAILURE(loseThreeTimes());
    ASSERT_NE(question(), nullptr);
    // Held across the scene change, so that its reference count can still be read at the end.
    engine::RefPtr<pellora::QuestionPopup> asked = question();
    runner().tapNode(*asked->getYesButton());
    // The player is somewhere else, with a popup of its own, when the network reports.
    engine::Director::getInstance().replaceScene(engine::Scene::create());
    runner().step(5);
    engine::RefPtr<pellora::QuestionPopup> other = pellora::QuestionPopup::node();
    ASSERT_TRUE(other);
    other->show(0);
    runner().step(60);
    // The checks after the reward mean something only if the new popup is on top beforehand.
    ASSERT_EQ(topDialog(), other.get());
    takeEvents();

    // Opened just before the reward, so that only lines written from here on are counted.
    pellora_test::LogCapture log;
    fakes->videoAds->reward("video", true);
    runner().step(60);
    EXPECT_EQ(topDialog(), other.get()) << "the other scene's popup is left alone";
    EXPECT_EQ(takeEvents(), "");
    // The pending callback held the question as well; a count of 1 shows it let go once the late
    // result came in.
    EXPECT_EQ(asked->getReferenceCount(), 1u) << "nothing but this test holds the old question";
    EXPECT_EQ(log.count("after its question left the scene"), 1u) << log.text();
}

} // namespace
} // namespace gameplay_test
