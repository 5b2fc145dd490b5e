// A key pressed or released. Backends map their keys to these codes of our own: the back key
// (Escape, Backspace, the phone's back button) is KEY_BACK, the menu key (F1, Menu) is
// KEY_MENU; the arrows, Space, Tab, Enter and P keep their own codes. A pad's buttons come as
// keys too: its D-pad as the arrows, B as the back key, Start as the menu key, A and X as
// KEY_PAD_A and KEY_PAD_X.
#pragma once

#include "engine/events/Event.h"

namespace engine {

class EventKeyboard : public Event {
public:
    enum class KeyCode {
        KEY_NONE = 0,
        KEY_PAUSE = 1,
        KEY_PRINT = 2,
        KEY_SCROLL_LOCK = 3,
        KEY_BREAK = 4,
        KEY_ESCAPE = 5,
        KEY_BACK = 6,
        KEY_BACKSPACE = 7,
        KEY_TAB = 8,
        KEY_BACK_TAB = 9,
        KEY_RETURN = 10,
        KEY_CAPS_LOCK = 11,
        KEY_SHIFT = 12,
        KEY_CTRL = 14,
        KEY_ALT = 16,
        KEY_MENU = 18,
        KEY_INSERT = 20,
        KEY_HOME = 21,
        KEY_PG_UP = 22,
        KEY_DELETE = 23,
        KEY_END = 24,
        KEY_PG_DOWN = 25,
        KEY_LEFT_ARROW = 26,
        KEY_RIGHT_ARROW = 27,
        KEY_UP_ARROW = 28,
        KEY_DOWN_ARROW = 29,
        KEY_F1 = 47,
        KEY_F2 = 48,
        KEY_F3 = 49,
        KEY_F4 = 50,
        KEY_F5 = 51,
        KEY_F6 = 52,
        KEY_F7 = 53,
        KEY_F8 = 54,
        KEY_F9 = 55,
        KEY_F10 = 56,
        KEY_F11 = 57,
        KEY_F12 = 58,
        KEY_SPACE = 59,
        KEY_ENTER = 164,
        KEY_P = 200,
        KEY_PAD_A = 210,
        KEY_PAD_X = 211,
    };

    EventKeyboard(KeyCode code, bool pressed)
        : Event(Type::Keyboard), _code(code), _pressed(pressed) {}
    KeyCode getKeyCode() const { return _code; }
    bool isPressed() const { return _pressed; }

private:
    KeyCode _code;
    bool _pressed;
};

} // namespace engine
