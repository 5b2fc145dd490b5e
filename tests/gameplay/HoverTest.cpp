// Aiming with a mouse: the guide follows the pointer over the board without a button held while
// "aim on hover" is on, and never below the board or while a touch aims; a click shoots at the
// pointer either way.
#include "Classes/board/EggSprite.h"
#include "Classes/shell/StoredData.h"
#include "engine/scene/Sprite.h"
#include "tests/gameplay/LevelGameFixture.h"

#include <cmath>

namespace gameplay_test {
namespace {

class HoverTest : public LevelGameFixture {
protected:
    void SetUp() override { startLevelReadyToShoot(1); }
    float shownRadians() { return (game()->getArrow()->getRotation() + 90.0f) * 0.017453292f; }
    void hover(engine::Vec2 at) {
        runner().hover(at);
        runner().step();
    }
};

TEST_F(HoverTest, TheGuideFollowsThePointerOverTheBoardWhileTheSwitchIsOn) {
    const float start = shownRadians();
    const engine::Vec2 overBoard = eggWorld() + engine::Vec2(-100.0f, 150.0f);
    const float toward = std::atan2(150.0f, 100.0f);
    struct Case {
        bool on;
        engine::Vec2 at;
        float shown;
        const char* why;
    } cases[] = {
        {false, overBoard, start, "switched off: the phone's way"},
        {true, eggWorld() + engine::Vec2(-100.0f, -40.0f), start, "below the board"},
        {true, overBoard, toward, "over the board"},
    };
    for (const Case& c : cases) {
        pellora::data::AimOnHover.set(c.on);
        hover(c.at);
        EXPECT_NEAR(shownRadians(), c.shown, 1e-3f) << c.why;
        EXPECT_EQ(game()->getMovingEgg(), nullptr) << c.why;
    }
    // A touch that is aiming keeps the pointer's hover out.
    aim(1.8f);
    hover(overBoard);
    EXPECT_NEAR(shownRadians(), 1.8f, 1e-3f);
    release();
    EXPECT_NE(game()->getMovingEgg(), nullptr);
}

TEST_F(HoverTest, AClickShootsAtThePointerWithTheSwitchOnOrOff) {
    for (bool on : {true, false}) {
        pellora::data::AimOnHover.set(on);
        const engine::Vec2 at = aimPoint(1.2f);
        hover(at);
        runner().tap(at);
        pellora::EggSprite* flying = game()->getMovingEgg();
        ASSERT_NE(flying, nullptr) << on;
        EXPECT_NEAR(std::atan2(flying->getSpeed().y, -flying->getSpeed().x), 1.2f, 1e-3f) << on;
        ASSERT_TRUE(stepUntil([this] { return readyToShoot(); }));
        runner().step(30);
    }
}

} // namespace
} // namespace gameplay_test
