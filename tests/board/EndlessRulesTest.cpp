// Endless mode: the parity of row + last row index, world positions, eggs hidden above the top
// line, the score of removed eggs and the overflow below row 17.
#include "tests/board/BoardFixture.h"

#include <string>

namespace boardtest {
namespace {

using engine::Vec2;
using pellora::EggSprite;
using pellora::SoundId;

class EndlessRules : public BoardTest {
protected:
    void SetUp() override { start(Mode::Endless); }
};

TEST_F(EndlessRules, OddLastRowSticksWhereTheEggIsDrawn) {
    // Last row index 1: row 0 is short, row 1 long, the board node scrolled 10 points down.
    // The flying egg touches (3, 0) from below, between the free cells (2, 1) (10 points away)
    // and (3, 1) (20 points away).
    game()->setLastRowIndex(1);
    game()->board()->setPosition(0, -10);
    EggSprite* top = game()->put(3, 0, 4);
    const Vec2 flying = top->getPosition() + Vec2(-5, -25);
    EggSprite* egg = EggSprite::create(2);
    egg->setPosition(flying);
    game()->board()->addChild(egg);
    const Vec2 touched = rules()->findCollisionEgg(egg);
    EXPECT_EQ(touched, Vec2(3, 0));
    rules()->attachedEggIntoMatrix(egg, touched);
    EXPECT_EQ(game()->getEggAt(2, 1), egg);
    EXPECT_EQ(egg->getPosition(), game()->getEggPosition(2, 1));

    // Above row 0, 30 points left of (3, 0): the ceiling column is 2, drawn at x − 30.
    EggSprite* high = EggSprite::create(5);
    high->setPosition(top->getPosition() + Vec2(-30, 1));
    game()->board()->addChild(high);
    EXPECT_EQ(rules()->findCollisionEgg(high), Vec2(2, 0));
    EXPECT_EQ(rules()->placeEggOnMatrix(high, {2, 0}), Vec2(2, 0));
}

TEST_F(EndlessRules, ColumnZeroOfAShortTopRowIsNoCell) {
    game()->setLastRowIndex(1);
    game()->put(1, 0, 4);
    const Vec2 phantom = game()->getEggPosition(0, 0);
    // Nearest would be (0, 0) itself; it is not a cell, so (0, 1) below it takes the egg.
    EXPECT_EQ(placement(phantom, {1, 0}), Vec2(0, 1));

    // An egg stored in (0, 0) anyway is never touched.
    game()->put(0, 0, 3);
    EggSprite* egg = EggSprite::create(2);
    egg->setPosition(phantom + Vec2(0, -5));
    game()->board()->addChild(egg);
    EXPECT_EQ(rules()->findCollisionEgg(egg), Vec2(-1, -1));
}

// The same shot on the same board (relative to row 0) in Level mode and in Endless mode with
// an even last row index gives the same result.
class EvenParity : public BoardTest, public ::testing::WithParamInterface<int> {};

TEST_P(EvenParity, BehavesLikeLevelMode) {
    const int lastRow = GetParam();
    start(lastRow < 0 ? Mode::Level : Mode::Endless);
    game()->setLastRowIndex(std::max(lastRow, 0));
    game()->put({{2, 0}}, 0);
    game()->put({{3, 0}, {3, 1}}, 1);
    game()->put({{2, 1}}, 3);
    game()->put({{3, 2}, {4, 2}}, 2);
    attach(1, centre(4, 1) + Vec2(2, -3), {3, 1});
    EXPECT_EQ(game()->rowText(0), "..0.....");
    EXPECT_EQ(game()->rowText(1), "_.3.....");
    EXPECT_EQ(game()->rowText(2), "........");
    EXPECT_EQ(rules()->getJumpingEggs().size(), 3u);
    EXPECT_EQ(rules()->getFallingEggs().size(), 2u);
}

// -1 is Level mode; the others are Endless mode's last row index.
INSTANTIATE_TEST_SUITE_P(LevelAndEndless, EvenParity, ::testing::Values(-1, 0, 2, 14),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param < 0
                                        ? std::string("level")
                                        : "endless_last_row_" + std::to_string(info.param);
                         });

TEST_F(EndlessRules, EggsAboveTheTopLineJoinNoGroup) {
    // (3, 0) and (2, 1) hold the shot's kind; the shot sticks at (3, 1). With the board node
    // raised 35 points, (3, 0)'s centre lies 20 points above the top line and only two eggs
    // form the group.
    const struct {
        float raise;
        const char* events;
        SoundId sound;
    } cases[] = {
        {35.0f, "FINISH_SHOOTING_EVENT SHOOT_ITEM_TIME_EVENT=1", SoundId::CollisionOne},
        {0.0f, "AddScore=3 FINISH_SHOOTING_EVENT SHOOT_ITEM_TIME_EVENT=1", SoundId::CollisionGroup},
    };
    for (const auto& c : cases) {
        start(Mode::Endless);
        game()->board()->setPosition(0, c.raise);
        game()->put({{3, 0}, {2, 1}}, 2);
        game()->put(6, 0, 5);
        ASSERT_FLOAT_EQ(game()->board()->convertToWorldSpace(game()->getEggPosition(3, 0)).y,
                        game()->getTopY() - 15 + c.raise);
        attach(2, centre(3, 1), {2, 1});
        EXPECT_EQ(takeEvents(), c.events) << c.raise;
        EXPECT_TRUE(soundQueued(c.sound)) << c.raise;
    }
}

TEST_F(EndlessRules, ScoreIsTheSumOfTheRemovedEggsCounts) {
    // Group (3,0) (3,1) and the shot at (4,1); four eggs of rows 2 and 3 hang only from it.
    for (int bonus : {1, 3}) {
        start(Mode::Endless);
        game()->put({{3, 0}, {3, 1}}, 1);
        game()->put(6, 0, 5);
        game()->put({{3, 2}, {4, 3}}, 2);
        game()->put({{4, 2}, {3, 3}}, 3);
        game()->getEggAt(4, 3)->setCount(bonus);
        attach(1, centre(4, 1), {3, 1});
        EXPECT_EQ(takeEvents(), "AddScore=" + std::to_string(6 + bonus) +
                                    " FINISH_SHOOTING_EVENT SHOOT_ITEM_TIME_EVENT=1");
        EXPECT_EQ(rules()->countEggs(), 1);
    }
}

TEST_F(EndlessRules, OverflowIsBelowRowSeventeen) {
    const struct {
        int row;
        bool eggInRow18;
        bool frozen;
    } cases[] = {{17, false, false}, {18, false, true}, {17, true, true}};
    for (const auto& c : cases) {
        start(Mode::Endless);
        game()->put(0, 0, 1);
        if (c.eggInRow18) {
            game()->put(6, 18, 3);
        }
        attach(2, centre(3, c.row), {3.0f, static_cast<float>(c.row)});
        ASSERT_EQ(game()->getEggAt(3, c.row)->getEggType(), 2);
        EXPECT_EQ(rules()->isFrozen(), c.frozen) << c.row << " " << c.eggInRow18;
    }
}

TEST_F(EndlessRules, ShotsCountForTheWholeGame) {
    for (int column = 0; column < 8; ++column) {
        game()->put(column, 0, noGroupKind(column, 0));
    }
    std::string events;
    for (int shot = 0; shot < 20; ++shot) {
        const int row = 1 + shot / 7;
        const int column = 1 + shot % 7;
        attach(noGroupKind(column, row), centre(column, row),
               {static_cast<float>(column), static_cast<float>(row)});
        events += takeEvents() + " ";
    }
    EXPECT_NE(events.find("SHOOT_ITEM_TIME_EVENT=20"), std::string::npos);
    EXPECT_EQ(events.find("COMPRESSOR_DOWN_EVENT"), std::string::npos);
    EXPECT_EQ(events.find("AddScore"), std::string::npos);
}

} // namespace
} // namespace boardtest
