// Playing from the keyboard: the turn keys' tap and growing hold within the usable degrees, the
// shot keys firing at the angle the guide shows, the swap keys, P's pause popup, and a touch
// that is aiming keeping the keys out.
#include "Classes/board/EggSprite.h"
#include "Classes/board/GameRules.h"
#include "Classes/gameplay/Dinosaur.h"
#include "Classes/gameplay/KeyAim.h"
#include "Classes/screens/SettingPopup.h"
#include "engine/scene/Sprite.h"
#include "tests/gameplay/LevelGameFixture.h"

#include <cmath>

namespace gameplay_test {
namespace {

using Key = engine::EventKeyboard::KeyCode;

class KeyboardTest : public LevelGameFixture {
protected:
    void SetUp() override { startLevelReadyToShoot(1); }
    float shownDegrees() { return game()->getArrow()->getRotation() + 90.0f; }
    void tapKey(Key key) {
        runner().keyPressed(key);
        runner().keyReleased(key);
        runner().step();
    }
    // Held for that many frames, then let go (one more frame).
    void holdKey(Key key, int frames) {
        runner().keyPressed(key);
        runner().step(frames);
        runner().keyReleased(key);
        runner().step();
    }
};

TEST_F(KeyboardTest, ATapTurnsOneDegreeAndAHoldTurnsFasterTheLongerItLasts) {
    const float start = shownDegrees();
    tapKey(Key::KEY_LEFT_ARROW);
    EXPECT_NEAR(shownDegrees(), start - 1.0f, 1e-3f);
    // Half a second held: 1° at the press, then frame k turns (20 + 60 k/60)°/s for 1/60 s.
    float expected = shownDegrees() + 1.0f;
    for (int k = 1; k <= 30; ++k) {
        expected +=
            (pellora::KeyAim::kStartSpeed + pellora::KeyAim::kSpeedGrowth * k / 60.0f) / 60.0f;
    }
    holdKey(Key::KEY_RIGHT_ARROW, 30);
    EXPECT_NEAR(shownDegrees(), expected, 0.01f);
    runner().step(30);
    EXPECT_NEAR(shownDegrees(), expected, 0.01f) << "the aim stays once the key is let go";
    // A long hold stops at the last usable whole degree, on either side.
    holdKey(Key::KEY_RIGHT_ARROW, 240);
    EXPECT_FLOAT_EQ(shownDegrees(), static_cast<float>(pellora::rules::kLastAimDegree));
    holdKey(Key::KEY_LEFT_ARROW, 240);
    EXPECT_FLOAT_EQ(shownDegrees(), static_cast<float>(pellora::rules::kFirstAimDegree));
}

TEST_F(KeyboardTest, UpAndSpaceShootAtTheShownAim) {
    for (Key shot : {Key::KEY_UP_ARROW, Key::KEY_SPACE}) {
        holdKey(Key::KEY_LEFT_ARROW, 20);
        const float shown = shownDegrees();
        tapKey(shot);
        pellora::EggSprite* flying = game()->getMovingEgg();
        ASSERT_NE(flying, nullptr);
        const engine::Vec2 speed = flying->getSpeed();
        EXPECT_NEAR(std::atan2(speed.y, -speed.x) * 57.29578f, shown, 1e-3f);
        ASSERT_TRUE(stepUntil([this] { return readyToShoot(); }));
        EXPECT_EQ(played("shoot.mp3"), shot == Key::KEY_UP_ARROW ? 1 : 2);
        runner().step(30);
    }
}

TEST_F(KeyboardTest, DownAndTabSwapTheEggsAndPOpensThePausePopup) {
    pellora::MainGame* g = game();
    for (Key swap : {Key::KEY_DOWN_ARROW, Key::KEY_TAB}) {
        pellora::EggSprite* held = g->getThrower()->getItem();
        tapKey(swap);
        EXPECT_EQ(g->getCurrentEgg(), held);
        ASSERT_TRUE(stepUntil([this] { return readyToShoot(); }));
        runner().step(30);
    }
    tapKey(Key::KEY_P);
    EXPECT_NE(dynamic_cast<pellora::SettingPopup*>(topDialog()), nullptr);
}

// A short shot refills the thrower while the next egg still jumps into the launcher: a swap then
// would let that landing empty the thrower's hand of the egg just made current, and the game
// would have nothing left to shoot.
TEST_F(KeyboardTest, NoSwapWhileTheNextEggStillJumpsIntoTheLauncher) {
    pellora::MainGame* g = game();
    layChain(5); // the shot straight up sticks after about 12 frames
    // A touch held past the 350 ms after its begin, so the swap key may act when it comes.
    aim(static_cast<float>(M_PI / 2));
    runner().step(30);
    release();
    ASSERT_NE(g->getMovingEgg(), nullptr);
    const bool jumpingWithTheHandFull = stepUntil([g] {
        pellora::EggSprite* current = g->getCurrentEgg();
        return current && current->getParent() == g->getItemContainer() &&
               current->getNumberOfRunningActions() > 0 && g->getThrower()->getItem();
    });
    ASSERT_TRUE(jumpingWithTheHandFull);
    pellora::EggSprite* current = g->getCurrentEgg();
    tapKey(Key::KEY_DOWN_ARROW);
    EXPECT_EQ(g->getCurrentEgg(), current);
    ASSERT_TRUE(stepUntil([this] { return readyToShoot(); }));
    EXPECT_EQ(g->getCurrentEgg()->getParent(), g->getItemContainer());
}

TEST_F(KeyboardTest, ATouchThatIsAimingKeepsTheKeysOut) {
    aim(1.0f);
    const float shown = shownDegrees();
    tapKey(Key::KEY_LEFT_ARROW);
    tapKey(Key::KEY_SPACE);
    EXPECT_FLOAT_EQ(shownDegrees(), shown);
    EXPECT_EQ(game()->getMovingEgg(), nullptr);
    release();
    EXPECT_NE(game()->getMovingEgg(), nullptr) << "the touch's own shot";
}

} // namespace
} // namespace gameplay_test
