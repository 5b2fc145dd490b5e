// Level mode from shot to result: the warning shakes and the ceiling, a win with its popup
// after the last egg has fallen, the last level, a loss through the board's freeze, a shot
// with no free cell, and the back key.
#include "Classes/board/CellGeometry.h"
#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/Dinosaur.h"
#include "Classes/gameplay/EarthQuake.h"
#include "Classes/screens/EndPopup.h"
#include "Classes/screens/QuestionPopup.h"
#include "Classes/shell/StoredData.h"
#include "engine/director/Director.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "testing/GameInvariants.h"
#include "tests/gameplay/LevelGameFixture.h"
#include "tests/shell/StoreRestart.h"

#include <cmath>
#include <cstdlib>

namespace gameplay_test {
namespace {

using engine::Vec2;
// Plays Level games through the touch path and compares the events fired, popups, sounds and
// stored values with what the rules call for. The shooting tests start a level, replace its eggs
// with a known board, set the kind of the egg in the launcher and shoot; the shot returns once the
// next egg rests or input is locked. takeEvents() empties the record as it reads, so what an
// expectation sees depends on where the previous call stood. Waits are counted in frames, 60 to a
// second.
const float kUp = static_cast<float>(M_PI / 2);

class LevelFlowTest : public LevelGameFixture {
protected:
    // The kind is given to the egg resting in the launcher, so the game must be ready to shoot.
    // Setting it before the touch makes the outcome independent of the kind the level dealt.
    void shootKind(int kind, float theta) {
        game()->getCurrentEgg()->setEggType(kind);
        shoot(theta);
    }
    // Null both when nothing is open and when the top dialog is of another type, so waiting for a
    // non-null result waits for an EndPopup in particular.
    pellora::EndPopup* popup() { return dynamic_cast<pellora::EndPopup*>(topDialog()); }
    // The assertion returns from this helper alone: with the button missing, the test is marked
    // failed but goes on with its next line.
    void tapButton(const char* name) {
        engine::Node* button = runner().findNode(name);
        ASSERT_NE(button, nullptr) << name;
        runner().tapNode(*button);
    }
    float labelLevel() {
        return std::atof(
            static_cast<engine::Label*>(runner().findNode("levelLabel"))->getString().c_str());
    }
};

TEST_F(LevelFlowTest, TheTopBarShakesAfterShotsSixAndSevenAndTheCeilingComesDownAfterEight) {
    startLevelReadyToShoot(1);
    pellora::MainGame* g = game();
    // A full top row of two kinds; the shots stack straight up in kinds 2, 3, 4, so no three
    // of a kind ever touch.
    std::vector<std::vector<int>> row0;
    for (int column = 0; column < 8; ++column) {
        row0.push_back({column, 0, column % 2});
    }
    layBoard(row0);
    engine::Node* top = g->getTopNode();
    const auto largestOffset = [&] {
        float largest = 0.0f;
        for (int frame = 0; frame < 20; ++frame) {
            runner().step();
            largest =
                std::max({largest, std::abs(top->getPositionX()), std::abs(top->getPositionY())});
        }
        return largest;
    };
    for (int shot = 1; shot <= 5; ++shot) {
        shootKind(2 + shot % 3, kUp);
    }
    EXPECT_EQ(top->getNumberOfRunningActions(), 0u);
    shootKind(2 + 6 % 3, kUp);
    const float gentle = largestOffset();
    EXPECT_GT(gentle, 0.0f);
    EXPECT_LE(gentle, 1.0f);
    shootKind(2 + 7 % 3, kUp);
    EXPECT_GT(largestOffset(), 1.0f);
    EXPECT_LE(largestOffset(), 2.5f);

    engine::Node* wallTop = runner().findNode("wallTop");
    pellora::EggSprite* corner = g->getEggAt(0, 0);
    const float wallY = wallTop->getPositionY();
    const float eggY = corner->getPositionY();
    takeEvents();
    shootKind(2 + 8 % 3, kUp);
    EXPECT_EQ(takeEvents(),
              "FINISH_SHOOTING_EVENT SHOOT_ITEM_TIME_EVENT=8 COMPRESSOR_DOWN_EVENT=1");
    runner().step(8); // the 0.1 s descent
    EXPECT_EQ(top->getPosition(), Vec2(0.0f, 0.0f));
    EXPECT_NEAR(wallTop->getPositionY(), wallY - pellora::kRowHeightSingle, 1e-3);
    EXPECT_NEAR(corner->getPositionY(), eggY - pellora::kRowHeightSingle, 1e-3);
    EXPECT_EQ(played("shake.mp3"), 1);
}

TEST_F(LevelFlowTest, TheEighthShotStuckBelowTheLastRowComesDownWithTheBoard) {
    startLevelReadyToShoot(1);
    // A chain down to row 5; eight shots straight up stack below it (one beside it), one kind
    // after another, so nothing clears and the eighth sticks in row 12, below the board's last
    // row, in the frame the ceiling comes down.
    layChain(5);
    for (int shot = 1; shot <= 8; ++shot) {
        shootKind((4 + shot) % 3, kUp);
    }
    ASSERT_EQ(game()->getMatrixManager()->getCeilingDrops(), 1);
    ASSERT_NE(game()->getEggAt(4, 12), nullptr);
    runner().step(8); // the 0.1 s descent
    EXPECT_EQ(pellora::testing::GameInvariants::checkBoard(*game()), std::vector<std::string>());
}

TEST_F(LevelFlowTest, AWinIsStoredAtOnceAndItsPopupWaitsForTheFallingEggs) {
    startLevelReadyToShoot(7);
    layClearingBoard();
    shootKind(0, kUp);
    // The winning shot is still counted, but unlike a shot that just sticks it fires no
    // FINISH_SHOOTING_EVENT.
    EXPECT_EQ(takeEvents(), "LEVEL_CLEAR_EVENT SHOOT_ITEM_TIME_EVENT=1");
    // Reread from the file as the next run would: the win is already there.
    pellora::testing::restartSettingsStore(runner());
    EXPECT_EQ(pellora::data::CurrentLevel.get(), 8);
    EXPECT_TRUE(game()->getInputLocked());
    EXPECT_EQ(played("clear.mp3"), 0) << "queued, played on a later frame";
    runner().step(2);
    EXPECT_EQ(played("clear.mp3"), 1);
    // A shot that empties the board gives the thrower nothing to hold.
    runner().step(30);
    EXPECT_EQ(game()->getThrower()->getItem(), nullptr);

    EXPECT_EQ(topDialog(), nullptr) << "the jumping eggs are still on the board";
    ASSERT_TRUE(stepUntil([this] { return topDialog() != nullptr; }));
    EXPECT_TRUE(game()->getBoardItems()->getChildren().empty());
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(popup()->getSuccessNode()->isVisible());
    EXPECT_FALSE(popup()->getFailNode()->isVisible());
    // The popup carries the level after the one won: 7 was played, so it holds 8.
    EXPECT_EQ(popup()->getLevel(), 8);
    runner().step(30);
    EXPECT_EQ(pellora::data::CompleteCounter.get(), 2);

    tapButton("btnRetrySuccess");
    ASSERT_TRUE(stepUntil([this] { return topDialog() == nullptr; }));
    // Retry goes back to the level just won, although 8 was already stored as the current one; the
    // stored value must return to 7 as well.
    EXPECT_EQ(takeEvents(), "NewLevel=7");
    runner().step(13);
    EXPECT_EQ(labelLevel(), 7);
    EXPECT_EQ(pellora::data::CurrentLevel.get(), 7);
    EXPECT_FALSE(game()->getInputLocked());
}

TEST_F(LevelFlowTest, NextAfterTheLastLevelStartsLevelOne) {
    startLevelReadyToShoot(600);
    layClearingBoard();
    shootKind(0, kUp);
    ASSERT_TRUE(stepUntil([this] { return popup() != nullptr; }));
    // The win stores 601, one past the last level, and the later NewLevel event carries 601 too;
    // the game turns it into level 1 when it starts the level.
    EXPECT_EQ(pellora::data::CurrentLevel.get(), 601);
    EXPECT_TRUE(popup()->getFinishNode()->isVisible());
    EXPECT_FALSE(popup()->getSuccessNode()->isVisible());
    runner().step(30);
    tapButton("btnNextFinish");
    ASSERT_TRUE(stepUntil([this] { return topDialog() == nullptr; }));
    EXPECT_EQ(takeEvents(), "LEVEL_CLEAR_EVENT SHOOT_ITEM_TIME_EVENT=1 NewLevel=601");
    runner().step(13);
    EXPECT_EQ(labelLevel(), 1);
    EXPECT_EQ(pellora::data::CurrentLevel.get(), 1);
}

TEST_F(LevelFlowTest, AnOverflowFreezesTheBoardAndShowsTheFailPopup) {
    startLevelReadyToShoot(3);
    // The shot sticks below row 11: the board reaches its bottom.
    layChain(11);
    // Kind 5 does not occur in the chain, which uses 0, 1 and 2, so the shot forms no group and
    // stays where it sticks.
    shootKind(5, kUp);
    EXPECT_TRUE(game()->getInputLocked());
    ASSERT_TRUE(stepUntil([this] { return popup() != nullptr; }));
    EXPECT_EQ(takeEvents(),
              "FINISH_SHOOTING_EVENT SHOOT_ITEM_TIME_EVENT=1 LEVEL_FAIL_EVENT SHOW_LEVEL_FAIL_SPR");
    EXPECT_TRUE(popup()->getFailNode()->isVisible());
    // As after a win, the popup holds the played level plus one; its retry button nevertheless
    // asks for level 3.
    EXPECT_EQ(popup()->getLevel(), 4);
    EXPECT_EQ(played("lose.mp3"), 1);
    runner().step(30);
    tapButton("btnRetryFail");
    ASSERT_TRUE(stepUntil([this] { return topDialog() == nullptr; }));
    EXPECT_EQ(takeEvents(), "NewLevel=3");
    runner().step(13);
    EXPECT_EQ(labelLevel(), 3);
    EXPECT_FALSE(game()->getInputLocked());
}

TEST_F(LevelFlowTest, AShotWithNoFreeCellEndsInTheFailPopupWithOneLoseSound) {
    startLevelReadyToShoot(2);
    // Every cell of rows 0 to 12 is taken: the shot touches row 11 and finds no free cell.
    std::vector<std::vector<int>> full;
    for (int row = 0; row <= 12; ++row) {
        // Odd rows start at column 1, since layBoard() would centre their column 0 on the board's
        // left edge. The kind formula keeps touching eggs different: row 0, column 1 gets 1, while
        // the eggs below it in row 1, columns 1 and 2, get 5 and 6.
        for (int column = row % 2; column < 8; ++column) {
            full.push_back({column, row, (column + 4 * (row % 2) + 2 * (row / 2)) % 8});
        }
    }
    layBoard(full);
    shootKind(0, kUp);
    ASSERT_TRUE(stepUntil([this] { return popup() != nullptr; }));
    // The failure is announced twice here, and the shot is neither finished nor counted.
    EXPECT_EQ(takeEvents(), "LEVEL_FAIL_EVENT LEVEL_FAIL_EVENT SHOW_LEVEL_FAIL_SPR");
    EXPECT_TRUE(popup()->getFailNode()->isVisible());
    // Sounds can be queued for a later frame, so a second lose sound gets 60 frames to show up
    // before the count is read.
    runner().step(60);
    EXPECT_EQ(played("lose.mp3"), 1);
}

TEST_F(LevelFlowTest, TheBackKeyAsksBeforeTheGameEnds) {
    startLevelReadyToShoot(1);
    runner().keyReleased(engine::EventKeyboard::KeyCode::KEY_BACK);
    runner().step(30);
    auto* question = dynamic_cast<pellora::QuestionPopup*>(topDialog());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getMessage(), "QUIT GAME?");
    runner().tapNode(*question->getNoButton());
    ASSERT_TRUE(stepUntil([this] { return topDialog() == nullptr; }));
    EXPECT_FALSE(engine::Director::getInstance().isEnded());
    runner().keyReleased(engine::EventKeyboard::KeyCode::KEY_BACK);
    runner().step(30);
    // The first question was closed by its No button, so the second key press has to bring up
    // another, and the pointer is fetched again.
    question = dynamic_cast<pellora::QuestionPopup*>(topDialog());
    ASSERT_NE(question, nullptr);
    runner().tapNode(*question->getYesButton());
    EXPECT_TRUE(engine::Director::getInstance().isEnded());
}

} // namespace
} // namespace gameplay_test
