// The board model's bookkeeping and its per-tick driver: the 30 ms throttle, leaving eggs,
// the freeze of a lost board and the blink waves.
#include "Classes/board/EggMatrixManagerLevel.h"
#include "engine/base/Random.h"
#include "tests/board/BoardFixture.h"

#include <map>

namespace boardtest {
namespace {

using engine::Vec2;
using pellora::EggSprite;

class MatrixManager : public BoardTest {
protected:
    // Clears a group of three at the top and leaves (5, 1) falling; returns that egg.
    EggSprite* dropOneEgg() {
        game()->put({{3, 0}, {4, 0}}, 1);
        // (7, 0) touches none of the other eggs and hangs from row 0, so the shot leaves one egg
        // on the board and does not clear the level.
        game()->put(7, 0, 2);
        EggSprite* hanging = game()->put(5, 1, 3);
        // The shot sticks at (4, 1), below (3, 0) and (4, 0), and makes three of kind 1. The egg
        // at (5, 1) hung from (4, 0) and (4, 1), so it loses its hold when they clear.
        attach(1, centre(4, 1), {4, 0});
        EXPECT_EQ(rules()->getFallingEggs().size(), 1u);
        return hanging;
    }
    // How many eggs of the row carry the freeze light (a child without the blink tag).
    int frozenEggsIn(int row) {
        int lit = 0;
        // Odd rows have no column 0, so the scan starts at column 1 there.
        for (int column = row % 2; column < 8; ++column) {
            if (EggSprite* egg = game()->getEggAt(column, row)) {
                // An egg counts once however many children it has, and any child will do, so this
                // suits eggs that were put down without one.
                lit += egg->getChildrenCount() > 0 ? 1 : 0;
            }
        }
        return lit;
    }
};

TEST_F(MatrixManager, TicksAreAtLeastThirtyOneMillisecondsApart) {
    EggSprite* egg = dropOneEgg();
    tick(31);
    const float afterFirst = egg->getPositionY();
    EXPECT_LT(afterFirst, centre(5, 1).y);
    // Time is measured from the last tick that ran, not from the last call: 20 + 10 = 30 ms is
    // still skipped, and one more millisecond makes the 31 that moves the egg.
    tick(20);
    EXPECT_EQ(egg->getPositionY(), afterFirst) << "20 ms after the last tick";
    tick(10);
    EXPECT_EQ(egg->getPositionY(), afterFirst) << "30 ms after the last tick";
    tick(1);
    EXPECT_LT(egg->getPositionY(), afterFirst) << "31 ms after the last tick";
}

TEST_F(MatrixManager, LeavingEggsGoOnceBelowMinusThirty) {
    // From y = 0 the step ends 1.5 below the given speed: −28.5 gives exactly −30, which stays,
    // and −29 gives −30.5, which goes. The limit itself is therefore still inside.
    const struct {
        float speedBeforeStep;
        bool removed;
    } cases[] = {{-28.5f, false}, {-29.0f, true}}; // y after the step: −30 and −30.5
    for (const auto& c : cases) {
        // Each case gets a new game, so the second does not find leaving eggs of the first in slot
        // 0.
        start(Mode::Level);
        EggSprite* egg = dropOneEgg();
        // This reference keeps the egg alive after the board and the list let go of it;
        // getParent() below would otherwise read a destroyed object.
        engine::RefPtr<EggSprite> keep(egg);
        tick();
        egg->setPosition(egg->getPositionX(), 0.0f);
        egg->setSpeed({0.0f, c.speedBeforeStep});
        tick();
        EXPECT_EQ(egg->getParent() == nullptr, c.removed) << egg->getPositionY();
        // A removed egg leaves a null in its slot and the list keeps its length, so code that
        // walks the list must expect null entries until it is emptied.
        EXPECT_EQ(rules()->getFallingEggs()[0] == nullptr, c.removed);
        if (c.removed) {
            // Once the jumping eggs have left too, a tick finds both lists idle and empties them.
            for (int i = 0; i < 200 && !rules()->getJumpingEggs().empty(); ++i) {
                tick();
            }
            EXPECT_TRUE(rules()->getFallingEggs().empty());
            EXPECT_TRUE(rules()->getJumpingEggs().empty());
            EXPECT_EQ(game()->board()->getChildrenCount(), 1u) << "only (7, 0) is left";
        }
    }
}

TEST_F(MatrixManager, FrozenBoardLightsRowsFromTheBottomOverThirteenTicks) {
    for (int row = 0; row <= 12; ++row) {
        // One egg for each row, in column 1 of the even rows and column 2 of the odd ones, so a
        // lit row counts exactly 1.
        game()->put(row % 2 + 1, row, noGroupKind(row % 2 + 1, row));
    }
    rules()->gameFail();
    for (int tickNumber = 1; tickNumber <= 13; ++tickNumber) {
        tick();
        // The events are first taken after tick 1, so one raised by gameFail() itself is also
        // counted there.
        const std::string events = takeEvents();
        EXPECT_EQ(events, tickNumber == 1    ? "LEVEL_FAIL_EVENT"
                          : tickNumber == 13 ? "SHOW_LEVEL_FAIL_SPR"
                                             : "")
            << tickNumber;
        for (int row = 0; row <= 12; ++row) {
            // Tick 1 lights row 12, tick 2 adds row 11, and tick 13 reaches row 0 together with
            // the event that shows the lost board. Rows already lit stay lit.
            EXPECT_EQ(frozenEggsIn(row), row >= 13 - tickNumber ? 1 : 0)
                << "tick " << tickNumber << " row " << row;
        }
    }
    // A fourteenth tick must not raise the closing event again, although the board remains frozen.
    tick();
    EXPECT_EQ(takeEvents(), "");
    EXPECT_TRUE(rules()->isFrozen());
    EXPECT_FALSE(rules()->isFreezeArmed());
    EXPECT_EQ(rules()->getFreezeRow(), 13);
}

TEST_F(MatrixManager, FrozenBoardMovesLeavingEggsButRunsNoBlinkLight) {
    EggSprite* falling = dropOneEgg();
    EggSprite* resting = game()->getEggAt(7, 0);
    rules()->gameFail();
    const float y = falling->getPositionY();
    // The blink is requested after the board froze, and the same tick that moves the falling egg
    // must not turn it into a visible light.
    resting->blink();
    tick();
    EXPECT_LT(falling->getPositionY(), y);
    EXPECT_FALSE(resting->isLightShown());
    rules()->resetLevel();
    EXPECT_TRUE(rules()->isFrozen()) << "a reset keeps a lost board frozen";
    EXPECT_EQ(rules()->getFreezeRow(), 13);
}

TEST_F(MatrixManager, NextKindIsAnyKindStillOnTheBoard) {
    EXPECT_EQ(rules()->nextEggIndex(), -1);
    for (int i = 0; i < 3; ++i) {
        // This raises the count of a kind without putting an egg on the board, which is enough for
        // the draw.
        rules()->addEggIndex(1);
    }
    rules()->addEggIndex(4);
    engine::Random::seed(7);
    std::map<int, int> drawn;
    for (int i = 0; i < 2000; ++i) {
        ++drawn[rules()->nextEggIndex()];
    }
    // The size is checked before the lookups below, because operator[] would add a missing kind to
    // the map and hide that it was not drawn.
    EXPECT_EQ(drawn.size(), 2u);
    // Kind 1 has three eggs and kind 4 has one, yet both are drawn about equally often: the draw
    // is over kinds, not eggs. Weighting by eggs would give about 1500 and 500.
    EXPECT_NEAR(drawn[1], 1000, 100);
    EXPECT_NEAR(drawn[4], 1000, 100);
    rules()->resetLevel();
    EXPECT_EQ(rules()->countEggs(), 0);
    EXPECT_EQ(rules()->nextEggIndex(), -1);
}

TEST_F(MatrixManager, MaxRowCountsRowTwelve) {
    EXPECT_EQ(rules()->getMaxRow(), 0);
    game()->put({{0, 0}, {5, 0}}, 2);
    // Row 0 gives the same answer as an empty board, so 0 does not tell whether there are eggs.
    EXPECT_EQ(rules()->getMaxRow(), 0);
    game()->put(3, 12, 2);
    game()->put(4, 13, 2); // below row R: not part of the board
    EXPECT_EQ(rules()->getMaxRow(), 12);
}

TEST_F(MatrixManager, BlinkLineLightsOneColumnFromRowStepModTwo) {
    for (int row = 0; row < 12; ++row) {
        for (int column = row % 2; column < 8; ++column) {
            game()->put(column, row, noGroupKind(column, row));
        }
    }
    // The columns fit step / 2 wrapped at 8: 5 gives 2, 15 gives 7, and 16 gives 8, which wraps to
    // 0. The first row is step mod 2.
    const struct { int step, column, firstRow; } cases[] = {{5, 2, 1}, {16, 0, 0}, {15, 7, 1}};
    for (const auto& c : cases) {
        rules()->blinkLine(c.step);
        for (int row = 0; row < 12; ++row) {
            for (int column = row % 2; column < 8; ++column) {
                EggSprite* egg = game()->getEggAt(column, row);
                // The cases share one board, so this single update must also put out the column
                // lit by the case before.
                egg->updateEgg();
                EXPECT_EQ(egg->isLightShown(), column == c.column && row >= c.firstRow)
                    << "step " << c.step << " cell " << column << "," << row;
            }
        }
    }
}

} // namespace
} // namespace boardtest
