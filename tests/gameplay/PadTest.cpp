// A pad's stick and buttons in the game: pushed far the stick aims where it points (within the
// usable degrees), pushed a little it turns the aim, let go (or the pad gone) the aim stays; A
// shoots at the shown aim and X swaps.
#include "Classes/board/EggSprite.h"
#include "Classes/board/GameRules.h"
#include "Classes/gameplay/Dinosaur.h"
#include "engine/scene/Sprite.h"
#include "tests/gameplay/LevelGameFixture.h"

#include <cmath>

namespace gameplay_test {
namespace {

using Key = engine::EventKeyboard::KeyCode;

class PadTest : public LevelGameFixture {
protected:
    void SetUp() override { startLevelReadyToShoot(1); }
    float shownDegrees() { return game()->getArrow()->getRotation() + 90.0f; }
    void stick(float x, float y, int frames = 1) {
        runner().stick(engine::Vec2(x, y));
        runner().step(frames);
    }
    void press(Key key) {
        runner().keyPressed(key);
        runner().keyReleased(key);
        runner().step();
    }
};

TEST_F(PadTest, TheStickAimsWhereItPointsOrTurnsTheAim) {
    stick(-1.0f, 1.0f); // up and to the left: 45°
    EXPECT_NEAR(shownDegrees(), 45.0f, 1e-3f);
    stick(-1.0f, 0.1f); // almost flat: the last usable degree
    EXPECT_FLOAT_EQ(shownDegrees(), static_cast<float>(pellora::rules::kFirstAimDegree));
    stick(0.0f, 1.0f);
    EXPECT_NEAR(shownDegrees(), 90.0f, 1e-3f);
    // Half right for a second: half the top speed.
    stick(0.5f, 0.0f, 60);
    EXPECT_NEAR(shownDegrees(), 130.0f, 0.5f);
    stick(0.1f, 0.0f, 30); // inside the dead zone
    EXPECT_NEAR(shownDegrees(), 130.0f, 0.5f);
    stick(0.0f, 0.0f, 30); // let go, or the pad unplugged
    const float kept = shownDegrees();
    EXPECT_NEAR(kept, 130.0f, 0.5f);

    press(Key::KEY_PAD_A);
    pellora::EggSprite* flying = game()->getMovingEgg();
    ASSERT_NE(flying, nullptr);
    EXPECT_NEAR(std::atan2(flying->getSpeed().y, -flying->getSpeed().x) * 57.29578f, kept, 1e-3f);
    ASSERT_TRUE(stepUntil([this] { return readyToShoot(); }));
    runner().step(30);
    pellora::EggSprite* held = game()->getThrower()->getItem();
    press(Key::KEY_PAD_X);
    EXPECT_EQ(game()->getCurrentEgg(), held);
}

} // namespace
} // namespace gameplay_test
