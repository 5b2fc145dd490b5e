// The thrower built from its layout, the shake action and the random numbers it draws.
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/Dinosaur.h"
#include "Classes/gameplay/EarthQuake.h"
#include "Classes/gameplay/RangeRand.h"
#include "Classes/shell/LayoutHelper.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "tests/gameplay/LevelGameFixture.h"

#include <cmath>

namespace gameplay_test {
namespace {

using engine::Vec2;

// The fixture opens a second thrower from the layout, apart from the level's own, so a test can
// fill its hand and throw without touching the running shot. Both nodes are held by RefPtr as well
// as by the game node.
class ThrowerTest : public LevelGameFixture {
protected:
    void SetUp() override {
        startLevel(1);
        target = engine::Node::create();
        target->setPosition(200, 300);
        game()->addChild(target.get());
        thrower = dynamic_cast<pellora::Dinosaur*>(
            LayoutHelper::getInstance()->openNode("Dinosaur.layout"));
        // A fatal failure in SetUp keeps the test body from running, so no test gets as far as
        // using a null thrower.
        ASSERT_TRUE(thrower);
        game()->addChild(thrower.get());
    }
    engine::RefPtr<engine::Node> target;
    engine::RefPtr<pellora::Dinosaur> thrower;
};

TEST_F(ThrowerTest, AnEmptyHandHoldsNothingAndThrowsNothing) {
    EXPECT_EQ(thrower->getItem(), nullptr);
    thrower->switchItem(3);
    thrower->throwItem(target.get());
    // Half a second at 60 frames a second, longer than a whole throw (0.16666667 s in the hand
    // plus a 0.15 s jump), so a late arrival would show too.
    runner().step(30);
    EXPECT_TRUE(target->getChildren().empty());
}

TEST_F(ThrowerTest, ANewEggReplacesTheHeldOneAtTheHeldPlace) {
    thrower->setItem(2);
    thrower->setItem(5);
    ASSERT_EQ(thrower->getItemNode()->getChildren().size(), 1u);
    pellora::EggSprite* egg = thrower->getItem();
    EXPECT_EQ(egg->getEggType(), 5);
    EXPECT_EQ(egg->getPosition(), thrower->getItemPosition());
    EXPECT_NE(thrower->getItemPosition(), Vec2(0, 0)) << "read from \"dummySprite\"";
    // Unlike setItem, a switch keeps the egg object and changes only its kind, so the pointer
    // taken above must still be the held one.
    thrower->switchItem(1);
    EXPECT_EQ(thrower->getItem(), egg);
    EXPECT_EQ(egg->getEggType(), 1);
}

TEST_F(ThrowerTest, TheThrownEggJumpsIntoTheTargetAndTheCallbackOfTheLandingRuns) {
    thrower->setItem(4);
    // Holding a reference keeps the pointer good for the comparisons below while the egg moves
    // from the hand to the target.
    engine::RefPtr<pellora::EggSprite> egg = thrower->getItem();
    int early = 0;
    engine::Node* landed = nullptr;
    thrower->setCallback([&](engine::Node*) { ++early; });
    thrower->throwItem(target.get());
    // Set during the throw: this one runs at the landing.
    thrower->setCallback([&](engine::Node* node) { landed = node; });
    runner().step(9); // 0.15 s: still in the hand
    EXPECT_EQ(thrower->getItem(), egg.get());
    runner().step(2); // past 0.16666667 s: in the target, jumping
    EXPECT_EQ(egg->getParent(), target.get());
    EXPECT_EQ(thrower->getItem(), nullptr);
    runner().step(10); // the 0.15 s jump is over
    EXPECT_EQ(landed, egg.get());
    EXPECT_EQ(early, 0);
    EXPECT_EQ(egg->getPosition(), Vec2(0, 0));
}

TEST(EarthQuake, ShakesWithinItsStrengthAndPutsTheNodeBack) {
    pellora::testing::GameRunner runner;
    engine::Scene* scene = engine::Scene::create();
    engine::Node* node = engine::Node::create();
    node->setPosition(10, 20);
    scene->addChild(node);
    engine::Director::getInstance().runWithScene(scene);
    node->runAction(pellora::EarthQuake::create(2.0f, 1.0f, 2.5f));
    bool moved = false;
    // 119 frames are about 1.98 s, so every position checked here belongs to the 2 s shake.
    for (int frame = 0; frame < 119; ++frame) {
        runner.step();
        const Vec2 offset = node->getPosition() - Vec2(10, 20);
        EXPECT_LE(std::abs(offset.x), 1.0f);
        EXPECT_LE(std::abs(offset.y), 2.5f);
        moved = moved || offset != Vec2(0, 0);
    }
    // Without this, an action that never moved the node would pass the limits above.
    EXPECT_TRUE(moved);
    runner.step(2);
    EXPECT_EQ(node->getPosition(), Vec2(10, 20)) << "back after 2 s";

    // Stopped early, inside an endless repeat as the top bar runs it: back at the start.
    node->runAction(engine::RepeatForever::create(pellora::EarthQuake::create(2.0f, 3.0f)));
    // 2.5 s is half a second into the second round, so the place put back must still be the first
    // start and not a shaken position.
    runner.step(150);
    node->stopAllActions();
    EXPECT_EQ(node->getPosition(), Vec2(10, 20));
}

TEST(RangeRand, DrawsBelowTwoToThe31AndScalesInSinglePrecision) {
    engine::Random::seed(42);
    // A twin generator with the same seed predicts each draw. Raw values of 2^31 and above are
    // thrown away and drawn again; skipping one too few would put all later values out of step. A
    // raw value of 2^30 gives -3 + 6 * 0.5 = 0.
    std::mt19937 copy(42);
    for (int i = 0; i < 1000; ++i) {
        uint32_t raw = copy();
        while (raw >= 0x80000000u) {
            raw = copy();
        }
        const float expected = -3.0f + 6.0f * static_cast<float>(raw) * (1.0f / 2147483648.0f);
        EXPECT_EQ(pellora::fgRangeRand(-3.0f, 3.0f), expected) << i;
    }
    // 2^31 − 1 rounds to 2^31 as a float: such a draw gives b itself.
    EXPECT_EQ(static_cast<float>(0x7fffffffu) * (1.0f / 2147483648.0f), 1.0f);
}

} // namespace
} // namespace gameplay_test
