// Endless games played on the game runner's manual clock with the real layout: a game nobody
// plays, the push-up and its offer, the score, and a board cleared to the last egg.
#include "Classes/board/CellGeometry.h"
#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/board/GameRules.h"
#include "Classes/gameplay/Dinosaur.h"
#include "Classes/level/LevelManager.h"
#include "Classes/screens/EndPopup.h"
#include "Classes/screens/QuestionPopup.h"
#include "Classes/shell/GameEvents.h"
#include "Classes/shell/StoredData.h"
#include "engine/director/Director.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "qv/QVDialog.h"
#include "tests/gameplay/EndlessGameFixture.h"
#include "tests/services/LogCapture.h"

#include <algorithm>
#include <cmath>

namespace gameplay_test {
namespace {

using engine::Vec2;
using pellora::EggSprite;
using pellora::EndlessDrift;
using pellora::MainGame;

class EndlessGame : public EndlessGameFixture {
protected:
    engine::Label* scoreLabel() const {
        return dynamic_cast<engine::Label*>(runner().findNode("levelLabel"));
    }
    std::string label() const { return scoreLabel()->getString(); }
    // Frames until input locks, at most `limit`; the frame it locked in, or 0.
    int runUntilLocked(int limit) {
        return stepUntil([this] { return game()->getInputLocked(); }, limit) ? gameFrames() : 0;
    }
    // The kinds of source row k from column `first`, "." for no egg, as boardText prints them.
    std::string sourceRow(int k, int first) const {
        const pellora::EndlessRow row = game()->getLevelManager()->getEndless(k);
        std::string text;
        for (int column = 0; column < 8; ++column) {
            const bool egg = column >= first && row[column] != pellora::kEmptyCell;
            text += egg ? static_cast<char>('0' + row[column]) : '.';
        }
        return text;
    }
    int videosShown() const {
        return static_cast<int>(fakes.log->linesStartingWith("VideoAds.show(").size());
    }
};

TEST_F(EndlessGame, UnplayedGameRunsOut) {
    setVideoReady(true);
    fakes.games->setSignedIn(true);
    fakes.placementAds->setAvailable("interstitial", true);
    startGame();
    MainGame::Endless* g = game();
    // A new game: 13 source rows, the first taken lowest; L = 13 is odd, so row 0 is short.
    EXPECT_EQ(g->getLastRowIndex(), 13);
    EXPECT_EQ(g->getMatrixManager()->countEggs(), 95);
    std::string expected;
    for (int row = 0; row <= 18; ++row) {
        expected += row < 13 ? sourceRow(12 - row, (13 + row) % 2) : "........";
        expected += '\n';
    }
    EXPECT_EQ(boardText(18), expected);
    EXPECT_EQ(boardFault(), "");
    EXPECT_EQ(label(), "0");
    EXPECT_FALSE(g->getUpButton()->isVisible());

    int firstRowFrame = 0;
    int buttonFrame = 0;
    int lockedFrame = 0;
    for (int frame = gameFrames(); frame < 92 * 60 && !lockedFrame; frame = gameFrames()) {
        const int rowsBefore = g->getLastRowIndex();
        step();
        ASSERT_LT(std::abs(g->getDrift().scrollOffset), pellora::kRowHeightSingle) << gameFrames();
        ASSERT_GE(g->getLastRowIndex(), 0);
        ASSERT_EQ(boardFault(), "") << "frame " << gameFrames();
        if (!firstRowFrame && g->getLastRowIndex() != rowsBefore) {
            firstRowFrame = gameFrames();
            EXPECT_EQ(g->getLastRowIndex(), 14);
            // L even now: row 0 is long and every row below changed its stagger with it.
            EXPECT_EQ(boardText(0), sourceRow(13, 0) + "\n");
            EXPECT_EQ(g->getMatrixManager()->countEggs(), 95 + 6);
        }
        if (!buttonFrame && g->getUpButton()->isVisible()) {
            buttonFrame = gameFrames();
            EXPECT_LT(g->getEggBottom(), g->getLineY() + pellora::rules::kOfferBelow);
        }
        if (g->getInputLocked()) {
            lockedFrame = gameFrames();
        }
    }
    EXPECT_EQ(firstRowFrame, 2464); // 41.07 s
    EXPECT_NEAR(buttonFrame / 60.0, 72.0, 0.05);
    // The lowest egg 9 points below the line, read where it is drawn in that frame.
    EXPECT_NEAR(lockedFrame / 60.0, 90.95, 0.01);
    EXPECT_LT(g->getEggBottom(), g->getLineY() - pellora::rules::kLossBelowLine);
    EXPECT_GT(g->getEggBottom(), g->getLineY() - 9.5f);
    step();
    EXPECT_FALSE(g->getUpButton()->isVisible()) << "a lost board sells no push-up";

    // The board's failure sequence lights the 19 rows, one a tick, then the result.
    ASSERT_TRUE(stepUntil([this] { return topDialog() != nullptr; }, 120));
    EXPECT_EQ(played("lose.mp3"), 1);
    EXPECT_EQ(takeEvents(), "LEVEL_FAIL_EVENT SHOW_LEVEL_FAIL_SPR");
    auto* popup = dynamic_cast<pellora::EndPopup*>(topDialog());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getEndlessNode()->isVisible());
    EXPECT_FALSE(popup->getFailNode()->isVisible());
    EXPECT_EQ(popup->getYouLabel()->getString(), "0");
    EXPECT_EQ(popup->getBestLabel()->getString(), "0");

    step(60); // slid in
    // The best score goes to the leaderboard at every game over, beaten or not; once the popup
    // has shown, the score is reported and an interstitial shown.
    const auto& calls = fakes.log->lines();
    const auto called = [&calls](const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    };
    EXPECT_TRUE(called(R"(Games.submitScore("Endless", 0))"));
    EXPECT_TRUE(called(R"(AnalyticsPlugin.logEvent("Playing", "Endless", "Score", 0))"));
    EXPECT_TRUE(called(R"(PlacementAds.show("interstitial"))"));
    runner().tapNode(*runner().findNode("btnRetryEndless"));
    ASSERT_TRUE(stepUntil([this] { return !game()->getInputLocked(); }, 180));
    EXPECT_EQ(takeEvents(), "NewLevel=-1");
    EXPECT_EQ(g->getLastRowIndex(), 13);
    EXPECT_EQ(g->getMatrixManager()->countEggs(), 95);
    EXPECT_NEAR(g->getDrift().scrollOffset, 0.0f, 1e-6f) << "a new game sinks from 0";
    EXPECT_EQ(label(), "0");
    EXPECT_EQ(boardFault(), "");
}

TEST_F(EndlessGame, PushUp) {
    setVideoReady(true);
    startGame();
    MainGame::Endless* g = game();
    tapUpButton();
    const int rows = g->getLastRowIndex();
    const std::string board = boardText(18);
    answer(true);
    EXPECT_EQ(videosShown(), 1);
    EXPECT_EQ(g->getPushUpsLeft(), 1);
    fakes.videoAds->reward("video", true);
    ASSERT_TRUE(stepUntil([this] { return takeEvents() == "PushUp"; }, 120));
    EXPECT_FALSE(g->getUpButton()->isVisible());
    // Two seconds from the push, one frame of which has run.
    EXPECT_FLOAT_EQ(g->getDrift().pushTimer, 2.0f - 1.0f / 60.0f);

    // Two seconds of rise: four or five top rows leave, and leave the counts with them.
    int fewest = rows;
    for (int frame = 0; frame < 130; ++frame) {
        step();
        fewest = std::min(fewest, g->getLastRowIndex());
        ASSERT_EQ(boardFault(), "") << "frame " << frame;
    }
    EXPECT_EQ(rows - fewest, 4);
    EXPECT_FLOAT_EQ(g->getDrift().pushTimer, 0.0f);
    // Risen more than 150 points above the line: the button stays away.
    EXPECT_GT(g->getEggBottom(), g->getLineY() + pellora::rules::kWithdrawAbove);

    // Sinking back, the rows come back as they left.
    ASSERT_TRUE(stepUntil([&] { return g->getLastRowIndex() == rows; }, 60 * 60));
    EXPECT_EQ(boardText(18), board);
    EXPECT_EQ(boardFault(), "");
    EXPECT_EQ(takeEvents(), "");
}

TEST_F(EndlessGame, APushUpVideoEndingAfterTheSceneChangedTouchesNothingAndLetsTheQuestionGo) {
    setVideoReady(true);
    startGame();
    tapUpButton();
    engine::RefPtr<qv::QVDialog> asked = topDialog();
    ASSERT_TRUE(asked);
    answer(true);
    ASSERT_EQ(videosShown(), 1);
    // The player is somewhere else, with a popup of its own, when the network reports.
    engine::Director::getInstance().replaceScene(engine::Scene::create());
    step(5);
    engine::RefPtr<pellora::QuestionPopup> other = pellora::QuestionPopup::node();
    ASSERT_TRUE(other);
    other->show(0);
    step(60);
    ASSERT_EQ(topDialog(), other.get());
    takeEvents();

    pellora_test::LogCapture log;
    fakes.videoAds->reward("video", true);
    step(60);
    EXPECT_EQ(topDialog(), other.get()) << "the other scene's popup is left alone";
    EXPECT_EQ(takeEvents(), "");
    EXPECT_EQ(asked->getReferenceCount(), 1u) << "nothing but this test holds the old question";
    EXPECT_EQ(log.count("after its question left the scene"), 1u) << log.text();
}

// The offer sells only what it can deliver: each case answers the first offer of a game.
TEST_F(EndlessGame, PushUpOffer) {
    struct Case {
        const char* what;
        bool videoAtYes; // a video ready when yes is tapped
        bool yes;
        int rewards; // reward notifications sent, each "watched"
        bool watched;
        int pushUpsLeft;
        int pushUps;
    };
    const Case cases[] = {
        {"no: nothing used", true, false, 0, false, 2, 0},
        {"yes, video watched", true, true, 1, true, 1, 1},
        {"yes, video closed early", true, true, 1, false, 1, 0},
        {"yes, the result twice", true, true, 2, true, 1, 1},
        {"yes without a video: closes at once, used", false, true, 0, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakes.log->clear();
        setVideoReady(true);
        startGame();
        tapUpButton();
        setVideoReady(c.videoAtYes);
        answer(c.yes);
        for (int i = 0; i < c.rewards; ++i) {
            fakes.videoAds->reward("video", c.watched);
        }
        EXPECT_TRUE(stepUntil([this] { return topDialog() == nullptr; }, 60)) << "question open";
        step(30);
        int pushUps = 0;
        for (std::string events = takeEvents(); events.find("PushUp") != std::string::npos;
             events.erase(0, events.find("PushUp") + 6)) {
            ++pushUps;
        }
        EXPECT_EQ(pushUps, c.pushUps);
        EXPECT_EQ(game()->getPushUpsLeft(), c.pushUpsLeft);
        EXPECT_EQ(videosShown(), c.videoAtYes && c.yes ? 1 : 0);
        endGame();
    }
}

TEST_F(EndlessGame, NoPushUpAfterTwoOrOnALostBoard) {
    setVideoReady(true);
    startGame();
    MainGame::Endless* g = game();
    for (int offer = 0; offer < 2; ++offer) {
        tapUpButton();
        answer(true);
        fakes.videoAds->reward("video", false);
        ASSERT_TRUE(stepUntil([this] { return topDialog() == nullptr; }, 60));
    }
    EXPECT_EQ(g->getPushUpsLeft(), 0);
    EXPECT_FALSE(g->getUpButton()->isVisible()) << "hidden with the last push-up";
    ASSERT_NE(runUntilLocked(120 * 60), 0);
    for (int frame = 0; frame < 5 * 60 && !topDialog(); ++frame) {
        step();
        ASSERT_FALSE(g->getUpButton()->isVisible());
    }
}

// The offered button pulses (to full opacity in 0.2 s, to 100 in 2 s, over and over) until
// the game is lost, and then goes.
TEST_F(EndlessGame, ButtonPulsesAndHidesWhenInputLocks) {
    setVideoReady(true);
    startGame();
    MainGame::Endless* g = game();
    ASSERT_TRUE(stepUntil([g] { return g->getUpButton()->isVisible(); }, 120 * 60));
    const engine::Sprite* background = g->getUpButton()->getBackgroundSprite();
    const int pulse[] = {12, 120, 12, 120};
    const int opacity[] = {255, 100, 255, 100};
    for (int i = 0; i < 4; ++i) {
        step(pulse[i]);
        EXPECT_NEAR(background->getOpacity(), opacity[i], 2) << "step " << i;
    }
    ASSERT_NE(runUntilLocked(120 * 60), 0);
    step();
    EXPECT_FALSE(g->getUpButton()->isVisible());
}

// Each scene lays its board out from its own board rectangle: a later game at another width
// (the desktop window resizes) puts its eggs between its own walls.
TEST_F(EndlessGame, BoardAtEachWidth) {
    struct Case {
        engine::Size framePixels;
        float boardX;
    };
    const Case cases[] = {{{1080.0f, 1920.0f}, 15.0f}, {{768.0f, 1024.0f}, 60.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boardX);
        startGame(c.framePixels);
        MainGame::Endless* g = game();
        EXPECT_FLOAT_EQ(g->getBoardRect().origin.x, c.boardX);
        // L = 13: row 1 is long, its column 0 15 points in from the left wall.
        EggSprite* egg = g->getEggAt(0, 1);
        ASSERT_NE(egg, nullptr);
        EXPECT_FLOAT_EQ(egg->getPositionX(), c.boardX + 15.0f);
        EXPECT_FLOAT_EQ(runner().findNode("wallLeft")->getPositionX(), c.boardX);
        EXPECT_EQ(boardFault(), "");
        endGame();
    }
}

// Rows 0–9 of column 4 hold the rest from the top; two eggs of kind 0 hang below them and four
// of kind 2 below those. A third egg of kind 0 beside them clears 3 and drops 4.
TEST_F(EndlessGame, Score) {
    startGame();
    fakes.games->setSignedIn(true);
    MainGame::Endless* g = game();
    std::vector<LaidEgg> eggs;
    for (int row = 0; row <= 9; ++row) {
        eggs.push_back({4, row, 1});
    }
    eggs.push_back({4, 10, 0});
    eggs.push_back({4, 11, 0});
    for (int row = 12; row <= 15; ++row) {
        eggs.push_back({4, row, 2});
    }
    layBoard(eggs);
    EggSprite* shot = EggSprite::create(0);
    shot->setPosition(g->getEggPosition(5, 11));
    g->getBoardItems()->addChild(shot);
    fakes.log->clear();
    g->getMatrixManager()->attachedEggIntoMatrix(shot, Vec2(4.0f, 11.0f));

    EXPECT_EQ(takeEvents(), "AddScore=7 FINISH_SHOOTING_EVENT");
    EXPECT_EQ(g->getScore(), 7);
    EXPECT_EQ(label(), "7");
    EXPECT_EQ(pellora::data::EndlessCurrentScore.get(), 7);
    EXPECT_EQ(pellora::data::EndlessHighScore.get(), 7);
    EXPECT_EQ(fakes.log->linesStartingWith("Games.submitScore("),
              (std::vector<std::string>{R"(Games.submitScore("Endless", 7))"}));
    step(6);
    EXPECT_NEAR(scoreLabel()->getScaleX(), 1.3f, 0.01f) << "pops within its pill in 0.1 s";
    const engine::Node* pill = runner().findNode("scorePlate");
    EXPECT_LE(scoreLabel()->getBoundingBox().size.height, pill->getBoundingBox().size.height);
    step(12);
    EXPECT_NEAR(scoreLabel()->getScaleX(), 1.0f, 0.01f) << "and back in 0.2 s";

    pellora::event::AddScore.dispatch(3);
    EXPECT_EQ(pellora::data::EndlessHighScore.get(), 10) << "a passed high score follows";
    EXPECT_EQ(fakes.log->linesStartingWith("Games.submitScore(").size(), 2u);

    // A new game whatever the number: the score goes, the high score stays.
    pellora::event::NewLevel.dispatch(-1);
    step(13);
    EXPECT_EQ(g->getScore(), 0);
    EXPECT_EQ(label(), "0");
    EXPECT_EQ(pellora::data::EndlessCurrentScore.get(), 0);
    EXPECT_EQ(pellora::data::EndlessHighScore.get(), 10);
    EXPECT_EQ(g->getMatrixManager()->countEggs(), 95);
}

// Column 4 of rows 0–14 holds eggs of kind 0: the whole column is one group
// once the cover is lifted above row 0 (in play row 0 lies behind it and joins no group). A
// shot of kind 0 straight up meets the low end of it before the thrower has landed its egg,
// so the thrower is left with nothing to hold until a row enters.
TEST_F(EndlessGame, ClearedBoard) {
    startGame();
    step(30); // the first egg rests in the launcher
    MainGame::Endless* g = game();
    runner().findNode("coverTop")->setPositionY(700.0f);
    std::vector<LaidEgg> column;
    for (int row = 0; row <= 14; ++row) {
        column.push_back({4, row, 0});
    }
    layBoard(column);
    loadKind(0);
    takeEvents();
    shootUp();
    EXPECT_EQ(takeEvents(), "AddScore=16 LEVEL_CLEAR_EVENT");
    step(30);
    EXPECT_FALSE(g->getShooting()) << "the cleared board ends the shot";
    EXPECT_EQ(g->getMatrixManager()->countEggs(), 0);
    EXPECT_EQ(g->getThrower()->getItem(), nullptr) << "no egg of kind -1";
    ASSERT_NE(g->getCurrentEgg(), nullptr);
    const int rows = g->getLastRowIndex();

    ASSERT_TRUE(stepUntil([&] { return g->getLastRowIndex() == rows + 1; }, 60 * 60));
    EggSprite* held = g->getThrower()->getItem();
    ASSERT_NE(held, nullptr) << "a row has come: the thrower takes an egg of it";
    EXPECT_GT(g->getMatrixManager()->getEggCount(held->getEggType()), 0);
    step(30);
    shootUp();
    EXPECT_EQ(takeEvents(), "FINISH_SHOOTING_EVENT");
    EXPECT_EQ(boardFault(), "");
}

} // namespace
} // namespace gameplay_test
