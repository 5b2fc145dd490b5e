// A shot through real touches: the first touch of the run is accepted, the egg flies 15 points
// a frame, sticks in the hit frame, and the thrower throws the next egg into the launcher.
#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/Dinosaur.h"
#include "tests/gameplay/LevelGameFixture.h"

#include <cmath>

namespace gameplay_test {
namespace {

using ShotTest = LevelGameFixture;

TEST_F(ShotTest, FirstTouchOfTheRunShootsAndTheNextEggIsThrown) {
    startLevel(1);
    pellora::MainGame* g = game();
    ASSERT_TRUE(stepUntil([&] {
        return g->getCurrentEgg() && g->getCurrentEgg()->getParent() == g->getItemContainer() &&
               g->getThrower()->getItem();
    }));
    pellora::EggSprite* shotEgg = g->getCurrentEgg();
    pellora::EggSprite* next = g->getThrower()->getItem();
    ASSERT_NE(next, nullptr);

    aim(static_cast<float>(M_PI / 2));
    EXPECT_TRUE(g->getAiming());
    EXPECT_FLOAT_EQ(g->getArrow()->getRotation(), 0.0f);
    release();
    EXPECT_FALSE(g->getAiming());
    EXPECT_EQ(g->getMovingEgg(), shotEgg);
    EXPECT_EQ(shotEgg->getParent(), g->getBoardItems());
    // The thrower's egg is the current one at once and is on its way to the launcher.
    EXPECT_EQ(g->getCurrentEgg(), next);
    const float y0 = shotEgg->getPositionY();
    runner().step();
    EXPECT_FLOAT_EQ(shotEgg->getPositionY() - y0, 15.0f);

    ASSERT_TRUE(stepUntil([&] { return !g->getMovingEgg(); }));
    EXPECT_EQ(takeEvents(), "FINISH_SHOOTING_EVENT SHOOT_ITEM_TIME_EVENT=1");
    runner().step(30);
    EXPECT_EQ(g->getCurrentEgg()->getParent(), g->getItemContainer());
    EXPECT_NE(g->getThrower()->getItem(), nullptr);
    EXPECT_EQ(played("shoot.mp3"), 1);
    EXPECT_EQ(fakes->analytics->callsOf("logEvent").size(), 1u);
}

} // namespace
} // namespace gameplay_test
