// The engine's pads: which button is which key, the stick's tilt, and what an unplugged pad lets
// go of, as both backends hand them to the input queue.
#include "engine/events/Gamepads.h"

#include "engine/events/InputQueue.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::GamepadButton;
using engine::Gamepads;
using engine::InputQueue;
using Key = engine::EventKeyboard::KeyCode;

// What the pads queued, one word each: "+key", "-key" or "stick x y".
class GamepadsTest : public ::testing::Test {
protected:
    GamepadsTest() {
        queue.setPushObserver([this](const InputQueue::Entry& entry) {
            switch (entry.kind) {
            case InputQueue::Kind::KeyPressed:
                pushed.push_back("+" + std::to_string(static_cast<int>(entry.key)));
                break;
            case InputQueue::Kind::KeyReleased:
                pushed.push_back("-" + std::to_string(static_cast<int>(entry.key)));
                break;
            case InputQueue::Kind::Stick:
                pushed.push_back("stick " + text(entry.point.x) + " " + text(entry.point.y));
                break;
            default:
                pushed.push_back("other");
            }
        });
    }
    static std::string text(float value) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%g", value);
        return buffer;
    }
    static std::string pressed(Key key) { return "+" + std::to_string(static_cast<int>(key)); }
    static std::string released(Key key) { return "-" + std::to_string(static_cast<int>(key)); }

    InputQueue queue;
    Gamepads pads{queue};
    std::vector<std::string> pushed;
};

TEST_F(GamepadsTest, EachButtonIsItsKeyAndOnlyAChangeIsQueued) {
    const struct {
        GamepadButton button;
        Key key;
    } cases[] = {
        {GamepadButton::A, Key::KEY_PAD_A},
        {GamepadButton::B, Key::KEY_BACK},
        {GamepadButton::X, Key::KEY_PAD_X},
        {GamepadButton::Start, Key::KEY_MENU},
        {GamepadButton::DpadUp, Key::KEY_UP_ARROW},
        {GamepadButton::DpadDown, Key::KEY_DOWN_ARROW},
        {GamepadButton::DpadLeft, Key::KEY_LEFT_ARROW},
        {GamepadButton::DpadRight, Key::KEY_RIGHT_ARROW},
    };
    for (const auto& c : cases) {
        pushed.clear();
        // A polled pad reports its state every frame: held for three frames, then let go twice.
        for (bool down : {true, true, true, false, false}) {
            pads.setButton(0, c.button, down);
        }
        EXPECT_EQ(pushed, (std::vector<std::string>{pressed(c.key), released(c.key)}))
            << static_cast<int>(c.button);
    }
}

TEST_F(GamepadsTest, TheStickTurnsYUpIsClampedAndQueuedWhenItMoves) {
    pads.setStick(0, 0.0f, 0.0f); // at rest: nothing moved
    pads.setStick(0, -0.5f, -1.0f);
    pads.setStick(0, -0.5f, -1.0f);
    pads.setAxis(1, Gamepads::Axis::X, -32768.0f / 32767.0f); // SDL's far left
    pads.setAxis(1, Gamepads::Axis::Y, 0.25f);
    pads.setAxis(1, Gamepads::Axis::Y, 0.0f);
    EXPECT_EQ(pushed, (std::vector<std::string>{"stick -0.5 1", "stick -1 0", "stick -1 -0.25",
                                                "stick -1 0"}));
}

TEST_F(GamepadsTest, AnUnpluggedPadLetsGoOfWhatItHeldAndCentresItsStickOnly) {
    pads.setButton(0, GamepadButton::A, true);
    pads.setButton(0, GamepadButton::DpadLeft, true);
    pads.setButton(1, GamepadButton::X, true);
    pads.setStick(0, 0.3f, -0.95f);
    pads.setStick(1, 0.0f, 0.0f);
    pushed.clear();
    pads.unplug(0);
    EXPECT_EQ(pushed, (std::vector<std::string>{released(Key::KEY_PAD_A),
                                                released(Key::KEY_LEFT_ARROW), "stick 0 0"}));
    pushed.clear();
    pads.unplug(1); // its stick was at rest: only X is let go
    pads.unplug(2); // never seen
    EXPECT_EQ(pushed, std::vector<std::string>{released(Key::KEY_PAD_X)});
    // Plugged in again, the pad starts from nothing held.
    pushed.clear();
    pads.setButton(0, GamepadButton::A, true);
    EXPECT_EQ(pushed, std::vector<std::string>{pressed(Key::KEY_PAD_A)});
}

} // namespace
