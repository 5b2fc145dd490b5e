// Level mode: contact, placement, matching, dropping, the ceiling counter and overflow.
#include "tests/board/BoardFixture.h"

namespace boardtest {
namespace {

using engine::Vec2;
using pellora::EggSprite;
using pellora::SoundId;

class LevelRules : public BoardTest {
protected:
    // Fills rows 0 and 1 with kinds that never form a group, so shots can be counted.
    void fillTopRows() {
        for (int row = 0; row < 2; ++row) {
            for (int column = row % 2; column < 8; ++column) {
                game()->put(column, row, noGroupKind(column, row));
            }
        }
    }
    // Attaches an egg at the centre of the cell, touching the cell itself.
    void shootInto(int column, int row) {
        attach(noGroupKind(column, row), centre(column, row),
               Vec2(static_cast<float>(column), static_cast<float>(row)));
    }
};

TEST_F(LevelRules, ContactIsBelowFifteenRootThree) {
    game()->put(0, 0, 1);
    game()->put(3, 2, 4);
    const Vec2 target = centre(3, 2);
    auto touched = [&](Vec2 offset) {
        EggSprite* egg = EggSprite::create(2);
        egg->setPosition(target + offset);
        game()->board()->addChild(egg);
        return rules()->findCollisionEgg(egg);
    };
    EXPECT_EQ(touched({0, -25.9f}), Vec2(3, 2));
    EXPECT_EQ(touched({0, -26.0f}), Vec2(-1, -1));
    EXPECT_EQ(touched({18.3f, -18.3f}), Vec2(3, 2)) << "669.78 points² diagonally";
}

TEST_F(LevelRules, FirstTouchedEggInScanOrderWins) {
    game()->put(0, 0, 1);
    game()->put(2, 1, 3);
    game()->put(2, 2, 3);
    EggSprite* egg = EggSprite::create(5);
    // 4.4 points from (2, 2), 25.8 from (2, 1): row 1 is scanned first.
    egg->setPosition(centre(2, 2) + Vec2(-3, 3.2f));
    game()->board()->addChild(egg);
    EXPECT_EQ(rules()->findCollisionEgg(egg), Vec2(2, 1));
}

TEST_F(LevelRules, CeilingCellIsTheNearestColumnHalvesAwayFromZero) {
    game()->put(4, 0, 1);
    const Vec2 top = centre(0, 0);
    const struct {
        Vec2 offset;
        Vec2 cell;
    } cases[] = {
        {{44.9f, 0.5f}, {1, 0}},  {{45.0f, 0.5f}, {2, 0}},   {{-15.0f, 0.5f}, {-1, 0}},
        {{-14.9f, 0.5f}, {0, 0}}, {{60.0f, 0.0f}, {-1, -1}}, // level with row 0 is not above it
    };
    for (const auto& c : cases) {
        EggSprite* egg = EggSprite::create(2);
        egg->setPosition(top + c.offset);
        game()->board()->addChild(egg);
        EXPECT_EQ(rules()->findCollisionEgg(egg), c.cell) << c.offset.x;
    }
}

TEST_F(LevelRules, EqualDistancesGoToTheEarlierNeighbour) {
    game()->put(0, 0, 1);
    game()->put(3, 2, 4);
    // (3, 1) and (4, 1) lie 15 points to either side; (3, 1) comes first in the even-row order.
    const Vec2 between = (centre(3, 1) + centre(4, 1)) * 0.5f;
    EXPECT_EQ(placement(between, {3, 2}), Vec2(3, 1));
    EXPECT_EQ(placement(between + Vec2(0.5f, 0), {3, 2}), Vec2(4, 1));
}

TEST_F(LevelRules, NeighbourOrderFollowsRowParity) {
    // Around a touched cell whose neighbours are all free, an egg at each neighbour's centre
    // sticks there; the seventh neighbour (the cell itself) is taken only when it is free.
    game()->put(0, 0, 1);
    const struct {
        Vec2 touched;
        Vec2 neighbours[6];
    } cases[] = {
        {{3, 4}, {{3, 3}, {4, 3}, {4, 4}, {4, 5}, {3, 5}, {2, 4}}},
        {{3, 5}, {{2, 4}, {3, 4}, {4, 5}, {3, 6}, {2, 6}, {2, 5}}},
    };
    for (const auto& c : cases) {
        for (const Vec2& n : c.neighbours) {
            EXPECT_EQ(placement(centre(int(n.x), int(n.y)), c.touched), n);
        }
        EXPECT_EQ(placement(centre(int(c.touched.x), int(c.touched.y)), c.touched), c.touched);
    }
    // Column 0 of a short row is not a cell; column 8 and row −1 are off the board.
    game()->put(0, 2, 3);
    game()->put(1, 2, 3);
    EXPECT_EQ(placement(centre(0, 3) + Vec2(-10, 0), {0, 2}), Vec2(1, 3));
    EXPECT_EQ(placement(centre(7, 0) + Vec2(20, 5), {8, 0}), Vec2(7, 0));
}

TEST_F(LevelRules, ClearedGroupJumpsAndWhatHungFromItFalls) {
    // row 0: . . 0 1          the shot (kind 1) sticks at (4, 1) next to (3, 1):
    // row 1:  . 3 1 *         (3,0) (3,1) (4,1) clear; (3,2) and (4,2) hung only from them;
    // row 2: . . . 2 2        (2,1) touches the group too but hangs from (2,0) and stays.
    game()->put(2, 0, 0);
    EggSprite* top = game()->put(3, 0, 1);
    EggSprite* side = game()->put(2, 1, 3);
    EggSprite* middle = game()->put(3, 1, 1);
    EggSprite* left = game()->put(3, 2, 2);
    EggSprite* right = game()->put(4, 2, 2);
    EggSprite* shot = attach(1, centre(4, 1) + Vec2(2, -3), {3, 1});

    EXPECT_EQ(takeEvents(), "FINISH_SHOOTING_EVENT SHOOT_ITEM_TIME_EVENT=1");
    using List = std::vector<EggSprite*>;
    auto eggs = [](const std::vector<engine::RefPtr<EggSprite>>& list) {
        List out;
        for (const auto& egg : list) {
            out.push_back(egg.get());
        }
        return out;
    };
    EXPECT_EQ(eggs(rules()->getJumpingEggs()), (List{top, middle, shot})) << "row-major order";
    EXPECT_EQ(eggs(rules()->getFallingEggs()), (List{left, right}));
    EXPECT_EQ(game()->rowText(0), "..0.....");
    EXPECT_EQ(game()->rowText(1), "_.3.....");
    EXPECT_EQ(game()->rowText(2), "........");
    EXPECT_EQ(game()->getEggAt(2, 1), side);
    EXPECT_EQ(rules()->countEggs(), 2);
    EXPECT_EQ(rules()->getEggCount(1), 0);
    EXPECT_EQ(right->getLocalZOrder(), 2);
    EXPECT_TRUE(soundQueued(SoundId::CollisionGroup));
}

TEST_F(LevelRules, PairClearsNothing) {
    game()->put(3, 0, 1);
    attach(1, centre(4, 0) + Vec2(0, -2), {3, 0});
    EXPECT_EQ(game()->rowText(0), "...11...");
    EXPECT_TRUE(rules()->getJumpingEggs().empty());
    EXPECT_TRUE(soundQueued(SoundId::CollisionOne));
    EXPECT_EQ(takeEvents(), "FINISH_SHOOTING_EVENT SHOOT_ITEM_TIME_EVENT=1");
}

TEST_F(LevelRules, LastEggsClearTheLevel) {
    game()->put({{3, 0}, {4, 0}}, 6);
    attach(6, centre(4, 1), {4, 0});
    EXPECT_EQ(rules()->countEggs(), 0);
    EXPECT_EQ(takeEvents(), "LEVEL_CLEAR_EVENT SHOOT_ITEM_TIME_EVENT=1");
    EXPECT_EQ(rules()->nextEggIndex(), -1);
}

TEST_F(LevelRules, NoFreeCellFailsWithoutPlacing) {
    fillTopRows();
    game()->put({{1, 2}, {2, 2}}, 7);
    // Touching (2, 1): all of its neighbours hold eggs.
    EggSprite* egg = attach(5, centre(2, 1), {2, 1});
    EXPECT_EQ(takeEvents(), "LEVEL_FAIL_EVENT");
    EXPECT_EQ(rules()->countEggs(), 17);
    EXPECT_EQ(rules()->getShots(), 0);
    EXPECT_FALSE(rules()->isFrozen());
    EXPECT_NE(game()->getEggAt(2, 1), egg);
}

TEST_F(LevelRules, EveryEighthShotBringsTheCeilingDown) {
    fillTopRows();
    std::string events;
    for (int column = 0; column < 8; ++column) {
        shootInto(column, 2);
        events = takeEvents();
    }
    EXPECT_EQ(events, "FINISH_SHOOTING_EVENT SHOOT_ITEM_TIME_EVENT=8 COMPRESSOR_DOWN_EVENT=1");
    EXPECT_EQ(rules()->getShots(), 0);
    EXPECT_EQ(rules()->getCeilingDrops(), 1);
    shootInto(1, 3);
    EXPECT_EQ(takeEvents(), "FINISH_SHOOTING_EVENT SHOOT_ITEM_TIME_EVENT=1");
}

TEST_F(LevelRules, CeilingRowsCountTowardsOverflow) {
    // Three descents (24 shots into rows 2–4 and 5), then a shot into row 8 is safe and one
    // into row 9 loses: 9 + 3 reaches the 12 rows.
    fillTopRows();
    int shots = 0;
    for (int row = 2; shots < 24; ++row) {
        for (int column = row % 2; column < 8 && shots < 24; ++column, ++shots) {
            shootInto(column, row);
        }
    }
    ASSERT_EQ(rules()->getCeilingDrops(), 3);
    ASSERT_FALSE(rules()->isFrozen());
    shootInto(3, 8);
    EXPECT_FALSE(rules()->isFrozen());
    shootInto(4, 9);
    EXPECT_TRUE(rules()->isFrozen());
    EXPECT_TRUE(rules()->isFreezeArmed());
}

TEST_F(LevelRules, BottomRowShotClearsAboveButStillLoses) {
    game()->put(0, 0, 1);
    game()->put({{2, 11}, {3, 11}, {4, 11}}, 5);
    // Row 12 is not a board row: the new egg is not part of the group it completes.
    attach(5, centre(3, 12), {3, 11});
    EXPECT_EQ(game()->rowText(11), "_.......");
    EXPECT_NE(game()->getEggAt(3, 12), nullptr);
    EXPECT_EQ(rules()->getJumpingEggs().size(), 3u);
    EXPECT_TRUE(rules()->isFrozen());
}

TEST_F(LevelRules, FlightBouncesAndSticksWhereAimed) {
    // A full top row of kind 3. Straight up from x = 160, halfway between (3, 0) and (4, 0),
    // the egg touches both at once: (3, 0) is met first in the scan, and the egg sticks in the
    // free cell below them nearest to it, (4, 1).
    for (int column = 0; column < 8; ++column) {
        game()->put(column, 0, 3);
    }
    EXPECT_EQ(shoot(2, 1.5707964f, 160, 120), Vec2(3, 0));
    EXPECT_EQ(game()->rowText(1), "_...2...");
    EXPECT_EQ(game()->getEggAt(4, 1)->getPosition(), centre(4, 1));
}

} // namespace
} // namespace boardtest
