// The touch rules of the game scene: the 350 ms between accepted touch begins (the first
// touch of a run counts as if the last were long ago), swaps by either egg, releases out of
// range, cancels, and the moments of a throw in which the current egg is still in the hand.
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/Dinosaur.h"
#include "Classes/services/Audio.h"
#include "tests/gameplay/LevelGameFixture.h"

#include <cmath>

namespace gameplay_test {
namespace {

using engine::Vec2;

class TouchTest : public LevelGameFixture {
protected:
    // Level 1, with the first egg resting in the launcher and the thrower holding the next.
    void SetUp() override { startLevelReadyToShoot(1); }
    Vec2 below() { return eggWorld() + Vec2(0.0f, -60.0f); }
    Vec2 world(pellora::EggSprite* egg) {
        return egg->getParent()->convertToWorldSpace(egg->getPosition());
    }
    // A touch began below the egg: accepted touches start aiming; ended at once, it shoots
    // nothing.
    bool touchAccepted() {
        runner().touchBegan(below());
        runner().step();
        const bool accepted = game()->getAiming();
        runner().touchEnded(below());
        runner().step();
        return accepted;
    }
};

TEST_F(TouchTest, BeginsAreAcceptedAtLeast350msApart) {
    EXPECT_TRUE(touchAccepted()) << "the first touch of the run";
    runner().step(18 - 1); // 0.30 s after the last accepted begin
    EXPECT_FALSE(touchAccepted());
    runner().step(22 - 1 - 1); // 0.36 s after the accepted one: the refused one did not count
    EXPECT_TRUE(touchAccepted());
    EXPECT_FALSE(game()->getMovingEgg()) << "a release below the egg fires nothing";
    EXPECT_EQ(played("shoot.mp3"), 0);
}

TEST_F(TouchTest, EitherEggSwapsTheTwoWithoutAiming) {
    pellora::MainGame* g = game();
    for (bool byThrower : {true, false}) {
        engine::RefPtr<pellora::EggSprite> current = g->getCurrentEgg();
        pellora::EggSprite* held = g->getThrower()->getItem();
        const int currentKind = current->getEggType();
        const int heldKind = held->getEggType();
        runner().tap(world(byThrower ? held : current.get()));
        EXPECT_FALSE(g->getAiming());
        EXPECT_EQ(g->getCurrentEgg(), held);
        // The old current egg goes 0.31666666 s after the swap; the kinds change places.
        runner().step(16);
        EXPECT_EQ(current->getParent(), g->getItemContainer());
        runner().step(2);
        EXPECT_EQ(current->getParent(), nullptr);
        ASSERT_TRUE(stepUntil([this] { return readyToShoot(); }));
        EXPECT_EQ(g->getCurrentEgg()->getEggType(), heldKind);
        EXPECT_EQ(g->getThrower()->getItem()->getEggType(), currentKind);
        runner().step(30);
    }
}

TEST_F(TouchTest, ACancelledTouchShootsLikeARelease) {
    const Vec2 up = aimPoint(static_cast<float>(M_PI / 2));
    runner().touchBegan(up);
    runner().step();
    runner().touchCancelled(up);
    runner().step();
    EXPECT_FALSE(game()->getAiming());
    EXPECT_NE(game()->getMovingEgg(), nullptr);
}

TEST_F(TouchTest, LevelAimsLeaveTheArrowAsItWas) {
    aim(1.0f);
    const float rotation = game()->getArrow()->getRotation();
    const size_t dots = game()->getArrowDots()->getChildren().size();
    for (float theta : {0.0f, 0.15f, static_cast<float>(M_PI)}) {
        runner().touchMoved(aimPoint(theta));
        runner().step();
        EXPECT_FLOAT_EQ(game()->getArrow()->getRotation(), rotation) << theta;
        EXPECT_EQ(game()->getArrowDots()->getChildren().size(), dots) << theta;
    }
    runner().touchEnded(aimPoint(0.1f));
    runner().step();
    EXPECT_FALSE(game()->getAiming());
    EXPECT_EQ(game()->getMovingEgg(), nullptr);
    EXPECT_EQ(played("shoot.mp3"), 0);
}

// While the thrower's egg is being thrown it is both the thrower's and the current egg: a tap
// on it would swap it with itself, and a shot would be pulled back by the pending landing.
TEST_F(TouchTest, NothingStartsWhileTheCurrentEggIsStillInTheHand) {
    pellora::MainGame* g = game();
    // Eggs down to row 10, just above the launcher: the shot sticks in the third frame.
    layChain(10);
    for (int attempt = 0; attempt < 2; ++attempt) {
        aim(static_cast<float>(M_PI / 2));
        runner().step(30); // held past the 350 ms of the begin
        pellora::EggSprite* next = g->getThrower()->getItem();
        release();
        ASSERT_EQ(g->getCurrentEgg(), next);
        if (attempt == 0) {
            runner().step(5); // 0.1 s after the shot: tap the egg in the hand
            runner().tap(world(next));
        } else {
            runner().step(2); // 0.05 s after the short shot: aim again
            runner().touchBegan(aimPoint(1.2f));
            runner().step();
        }
        EXPECT_FALSE(g->getAiming());
        EXPECT_EQ(g->getCurrentEgg(), next);
        ASSERT_TRUE(stepUntil([this] { return readyToShoot(); }));
        EXPECT_EQ(g->getCurrentEgg(), next);
        EXPECT_EQ(next->getParent(), g->getItemContainer());
        runner().touchEnded(aimPoint(1.2f));
        runner().step(30);
        layChain(10);
    }
}

TEST_F(TouchTest, WithSoundOffTheGamePlaysNoEffect) {
    pellora::Audio::getInstance()->setSoundEnable(false);
    runner().audio().clear();
    shoot(0.4f);  // bounces off the right wall
    layChain(11); // the next shot reaches the bottom: the game is lost
    game()->getCurrentEgg()->setEggType(5);
    shoot(static_cast<float>(M_PI / 2));
    EXPECT_TRUE(
        runner().audio().recordsOf(platform_headless::AudioRecorder::Call::PlayEffect).empty());
}

} // namespace
} // namespace gameplay_test
