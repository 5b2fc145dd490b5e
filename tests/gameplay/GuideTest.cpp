// The aiming guide: the arrow turns with the aim and the dots follow the probe 9 points a
// step beyond the arrow's tip, through the wall bounces, up to where the egg would stick;
// their pulses start 0.2 s apart. The guide wears the egg's colour lightened, is drawn below the
// board's eggs and the thrower, and goes with a shot until the shot has changed the board.
#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "engine/scene/Sprite.h"
#include "tests/gameplay/LevelGameFixture.h"

#include <cmath>
#include <vector>

namespace gameplay_test {
namespace {

using engine::Vec2;

class GuideTest : public LevelGameFixture {
protected:
    void SetUp() override { startLevelReadyToShoot(1); }
    std::vector<Vec2> dots() const {
        std::vector<Vec2> out;
        for (engine::Node* dot : game()->getArrowDots()->getChildren()) {
            out.push_back(dot->getParent()->convertToWorldSpace(dot->getPosition()));
        }
        return out;
    }
};

TEST_F(GuideTest, DotsFollowTheProbeThroughABounceToWhereTheEggWouldStick) {
    const float theta = 0.45f; // up and to the left, into the left wall
    aim(theta);
    EXPECT_NEAR(game()->getArrow()->getRotation(), theta * 57.29578f - 90.0f, 0.05f);
    const std::vector<Vec2> path = dots();
    ASSERT_GT(path.size(), 10u);
    const Vec2 egg = eggWorld();
    const float arrow = game()->getArrow()->getBoundingBox().size.height;
    EXPECT_GT((path.front() - egg).length(), arrow);
    EXPECT_LE((path.front() - egg).length(), arrow + 9.0f);
    bool bounced = false;
    for (size_t i = 1; i < path.size(); ++i) {
        EXPECT_NEAR((path[i] - path[i - 1]).length(), 9.0f, 1e-3) << i;
        EXPECT_GT(path[i].y, path[i - 1].y);
        bounced =
            bounced || (i > 1 && (path[i].x - path[i - 1].x) * (path[i - 1].x - path[i - 2].x) < 0);
    }
    EXPECT_TRUE(bounced);
    // One more step from the last dot touches the board: the line ends at the contact.
    engine::RefPtr<pellora::EggSprite> probe = pellora::EggSprite::create(0);
    game()->getBoardItems()->addChild(probe.get());
    probe->setPosition(game()->getBoardItems()->convertToNodeSpace(path.back()));
    const Vec2 step = path.back() - path[path.size() - 2];
    probe->setSpeed(step);
    probe->move(game()->getBoardRect(), false);
    const Vec2 cell = game()->getMatrixManager()->findCollisionEgg(probe.get());
    EXPECT_FALSE(cell.x == -1.0f && cell.y == -1.0f);
    probe->removeFromParent();
    EXPECT_EQ(game()->getBoardItems()->getChildren().size(),
              static_cast<size_t>(game()->getMatrixManager()->countEggs()))
        << "no probe left behind";
}

TEST_F(GuideTest, PulsesStartFromTheArrowOutwards0_2sApart) {
    aim(1.3f);
    const auto& dotNodes = game()->getArrowDots()->getChildren();
    ASSERT_GT(dotNodes.size(), 3u);
    EXPECT_FLOAT_EQ(dotNodes[0]->getScale(), 0.4f);
    EXPECT_EQ(static_cast<engine::Sprite*>(dotNodes[0])->getOpacity(), 150);
    // The aim's last frame already counted. 0.1 s wait, then 0.05 s up to 0.8: the first dot
    // is at its largest, the second still waits.
    runner().step(8);
    EXPECT_NEAR(dotNodes[0]->getScale(), 0.8f, 1e-4);
    EXPECT_FLOAT_EQ(dotNodes[1]->getScale(), 0.4f);
    runner().step(12); // 0.35 s
    EXPECT_NEAR(dotNodes[1]->getScale(), 0.8f, 1e-4);
    EXPECT_FLOAT_EQ(dotNodes[2]->getScale(), 0.4f);
}

// Whether a is drawn before b: compared where their branches of the tree meet, by local z order
// and then by the order they were added (as the scene graph visits).
bool drawnBefore(engine::Node* a, engine::Node* b) {
    std::vector<engine::Node*> pathA;
    for (engine::Node* n = a; n; n = n->getParent()) {
        pathA.push_back(n);
    }
    for (engine::Node* n = b; n->getParent(); n = n->getParent()) {
        engine::Node* parent = n->getParent();
        for (size_t i = 1; i < pathA.size(); ++i) {
            if (pathA[i] != parent) {
                continue;
            }
            engine::Node* branchA = pathA[i - 1];
            if (branchA->getLocalZOrder() != n->getLocalZOrder()) {
                return branchA->getLocalZOrder() < n->getLocalZOrder();
            }
            for (engine::Node* child : parent->getChildren()) {
                if (child == branchA || child == n) {
                    return child == branchA;
                }
            }
        }
    }
    return false;
}

TEST_F(GuideTest, TheGuideIsLighterThanItsEggBelowTheBoardAndGoesWithAShot) {
    const float theta = 1.3f;
    aim(theta);
    const engine::Color3B egg = game()->getCurrentEgg()->getColor();
    const std::vector<engine::Node*> laid = game()->getArrowDots()->getChildren();
    ASSERT_FALSE(laid.empty());
    for (engine::Node* shown : {laid.front(), static_cast<engine::Node*>(game()->getArrow())}) {
        const engine::Color3B tint = shown->getColor();
        EXPECT_GE(tint.r, egg.r);
        EXPECT_GE(tint.g, egg.g);
        EXPECT_GE(tint.b, egg.b);
        EXPECT_GT(tint.r + tint.g + tint.b, egg.r + egg.g + egg.b) << "lighter, not the same";
    }
    for (engine::Node* above : {static_cast<engine::Node*>(game()->getBoardItems()),
                                static_cast<engine::Node*>(game()->getCurrentEgg())}) {
        EXPECT_TRUE(drawnBefore(game()->getArrow(), above));
        EXPECT_TRUE(drawnBefore(game()->getArrowDots(), above));
    }
    EXPECT_TRUE(drawnBefore(game()->getArrow(), runner().findNode("dinosaur")));

    release();
    EXPECT_TRUE(game()->getArrowDots()->getChildren().empty()) << "gone while the shot flies";
    ASSERT_TRUE(stepUntil([this] { return readyToShoot(); }));
    runner().step(30);
    const std::vector<Vec2> after = dots();
    aim(theta);
    EXPECT_EQ(after, dots()) << "redrawn for the board the shot left";
}

} // namespace
} // namespace gameplay_test
