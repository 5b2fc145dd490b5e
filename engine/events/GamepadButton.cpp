/*
 * Maps each pad button to the key code the game hears in its place, through a switch that keeps no
 * state.
 */
#include "engine/events/GamepadButton.h"

namespace engine {

EventKeyboard::KeyCode keyCodeFor(GamepadButton button) {
    using Key = EventKeyboard::KeyCode;
    switch (button) {
    case GamepadButton::A:
        return Key::KEY_PAD_A;
    case GamepadButton::B:
        return Key::KEY_BACK;
    case GamepadButton::X:
        return Key::KEY_PAD_X;
    case GamepadButton::Start:
        return Key::KEY_MENU;
    case GamepadButton::DpadUp:
        return Key::KEY_UP_ARROW;
    case GamepadButton::DpadDown:
        return Key::KEY_DOWN_ARROW;
    case GamepadButton::DpadLeft:
        return Key::KEY_LEFT_ARROW;
    case GamepadButton::DpadRight:
        return Key::KEY_RIGHT_ARROW;
    }
    // Every enumerator returns above, so only a value cast from outside the enum gets here.
    return Key::KEY_NONE;
}

} // namespace engine
