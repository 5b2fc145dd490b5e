// Flight, bounces, leaving the board, the blink light and the kind colours of an egg.
#include "Classes/board/EggSprite.h"

#include "Classes/shell/Edition.h"
#include "engine/base/Random.h"
#include "tests/board/BoardFixture.h"

namespace boardtest {
namespace {

using engine::Vec2;
using pellora::EggSprite;

// Steps single eggs by hand and compares their position, speed, light or colour after each call.
// None of these eggs is added to the board: move, fall, jump and updateEgg are called on them
// directly, so no board rules interfere. The random tests seed the shared generator first, which
// makes their draws repeatable.
class Egg : public BoardTest {};

TEST_F(Egg, DirectionAndSpeedFromTheAngle) {
    EggSprite* egg = EggSprite::create(2);
    egg->calculateMoveParameters(1.5707964f, 1.0f);
    EXPECT_NEAR(egg->getSpeed().x, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(egg->getSpeed().y, 15.0f);
    // The speed is 15 × (−cos θ, sin θ): for 0.2 that is 15 × (−0.980, 0.199). Angle 0 therefore
    // points left and π/2 straight up.
    egg->calculateMoveParameters(0.2f, 1.0f);
    EXPECT_NEAR(egg->getSpeed().x, -14.70f, 0.005f);
    EXPECT_NEAR(egg->getSpeed().y, 2.98f, 0.005f);
    egg->calculateMoveParameters(2.0f, 0.6f);
    EXPECT_NEAR(egg->getSpeed().length(), 9.0f, 1e-5f) << "the aiming probe's 9-point steps";
}

// The step is taken first and the margin is tested on the new position. From 20 a step of −9 lands
// on 11, past 15, so the speed turns to 9 but the egg stays at 11 until its next step.
TEST_F(Egg, BouncesOffWallsWithoutBeingPushedBack) {
    const engine::Rect area(0, 0, 240, 400);
    const struct {
        float x, speedX, newX, newSpeedX;
    } cases[] = {
        {20, -9, 11, 9},   // past the left margin of 15: turns
        {24, -9, 15, -9},  // exactly on the margin: does not turn
        {224, 2, 226, -2}, // past the right margin of 225
        {100, 5, 105, 5},  // in the open
    };
    for (const auto& c : cases) {
        EggSprite* egg = EggSprite::create(1);
        egg->setPosition(c.x, 50);
        egg->setSpeed({c.speedX, 3});
        egg->move(area, false);
        EXPECT_EQ(egg->getPosition(), Vec2(c.newX, 53)) << c.x;
        EXPECT_EQ(egg->getSpeed().x, c.newSpeedX) << c.x;
    }
    // The eggs above bounced with the sound argument false. This check must precede the loud egg,
    // because a queued sound stays queued for the rest of the test.
    EXPECT_FALSE(soundQueued(pellora::SoundId::HitBound));
    EggSprite* loud = EggSprite::create(1);
    loud->setPosition(20, 50);
    loud->setSpeed({-9, 0});
    loud->move(area, true);
    EXPECT_TRUE(soundQueued(pellora::SoundId::HitBound));
}

TEST_F(Egg, FallAndJumpStartRandomlyThenFeelGravity) {
    engine::Random::seed(11);
    for (int i = 0; i < 200; ++i) {
        EggSprite* faller = EggSprite::create(0);
        faller->setSpeed({2, 0});
        faller->fall();
        // The first call both draws the start speed, between −12 and −1, and subtracts 1.5 of
        // gravity, so first lies between −13.5 and −2.5.
        const float first = faller->getSpeed().y;
        EXPECT_GT(first, -12.0f - 1.5f - 1e-4f);
        EXPECT_LE(first, -1.0f - 1.5f);
        EXPECT_EQ(faller->getLocalZOrder(), 100);
        // A second call draws nothing new and only adds gravity: −4 would become −5.5.
        faller->fall();
        EXPECT_FLOAT_EQ(faller->getSpeed().y, first - 1.5f);
        EXPECT_EQ(faller->getSpeed().x, 2.0f) << "a fall keeps the sideways speed";

        // The jump's start speed is random too, so the test counts how many of the 30 steps still
        // rise instead of expecting a fixed height.
        EggSprite* jumper = EggSprite::create(0);
        int rising = 0;
        for (int step = 0; step < 30; ++step) {
            const float y = jumper->getPositionY();
            jumper->jump();
            rising += jumper->getPositionY() > y ? 1 : 0;
        }
        EXPECT_GE(rising, 3);
        EXPECT_LE(rising, 11);
        EXPECT_LE(std::abs(jumper->getSpeed().x), 7.5f);
    }
}

TEST_F(Egg, StartSpeedsNeverReachTheTopOfTheirRange) {
    // Seeded so that the next raw draw is 2^32 − 27: its real in [0, 1) lies within 2^-27 of 1,
    // which single precision alone would round to 1 (a fall of exactly −12, a sideways 7.5).
    auto drawNearOne = [] {
        // Seed and discard count belong together. The raw draw gives 1 − 27/2^32, about 6e-9 below
        // 1, while single precision steps by about 6e-8 there. The tested speed must come from the
        // first draw of fall or jump; an extra draw before it would move the check away from the
        // edge.
        engine::Random::seed(371965);
        engine::Random::engine().discard(134);
    };
    drawNearOne();
    EggSprite* faller = EggSprite::create(0);
    faller->fall();
    EXPECT_GT(faller->getSpeed().y, -12.0f - 1.5f);
    // The fall has used up the prepared draw, so the generator is set up again for the jump.
    drawNearOne();
    EggSprite* jumper = EggSprite::create(0);
    jumper->jump();
    EXPECT_LT(jumper->getSpeed().x, 7.5f);
}

TEST_F(Egg, BlinkShowsTheLightForOneTick) {
    EggSprite* egg = EggSprite::create(5);
    egg->blink();
    // blink only asks for the light; the next updateEgg shows it and the one after hides it,
    // leaving the child node in place.
    egg->updateEgg();
    ASSERT_NE(egg->getChildByTag(EggSprite::kLightTag), nullptr);
    EXPECT_TRUE(egg->getChildByTag(EggSprite::kLightTag)->isVisible());
    EXPECT_TRUE(egg->isLightShown());
    egg->updateEgg();
    EXPECT_FALSE(egg->getChildByTag(EggSprite::kLightTag)->isVisible());
    EXPECT_FALSE(egg->isLightShown());
    egg->blink();
    egg->updateEgg();
    EXPECT_EQ(egg->getChildrenCount(), 1u) << "the light is made once and reused";
}

TEST_F(Egg, ColourOfTheKindInThisEdition) {
    const engine::Color3B kind3 = pellora::CURRENT_ITEM_TYPE == 0 ? engine::Color3B(240, 117, 51)
                                                                  : engine::Color3B(153, 0, 17);
    EggSprite* egg = EggSprite::create(3);
    EXPECT_EQ(egg->getColor(), kind3);
    // Changing the kind of an existing egg also changes the colour it reports.
    egg->setEggType(9);
    EXPECT_EQ(egg->getColor(), engine::Color3B::white());
    EXPECT_EQ(static_cast<engine::Node*>(egg)->getColor(), engine::Color3B::white())
        << "the node's own tint is untouched";
}

} // namespace
} // namespace boardtest
