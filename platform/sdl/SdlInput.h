// Turns SDL's mouse, finger and key events into engine input: touches at design points and
// the keys the game plays with, queued for the director's next frame.
//
// SDL reports a tap on a touch screen twice, as a finger and as a synthesised mouse click
// (mouse events whose `which` is SDL_TOUCH_MOUSEID); only the finger is taken, so a tap
// counts once. The left mouse button is touch 0, fingers are touches 1, 2, … while down; the
// mouse moving with the button up is a hover. Pads go to SdlInputGamepad.
#pragma once

#include "engine/events/EventKeyboard.h"
#include "engine/math/Vec2.h"
#include "platform/sdl/SdlInputGamepad.h"

#include <SDL_events.h>
#include <map>

namespace engine {
class InputQueue;
class View;
} // namespace engine

namespace platform_sdl {

class SdlDisplay;

class SdlInput {
public:
    SdlInput(const SdlDisplay& display, engine::InputQueue& queue)
        : _display(display), _queue(queue), _gamepad(queue) {}

    // True when the event was input for the game (queued, or deliberately dropped as a
    // duplicate of a touch). The view converts pixels to design points.
    bool handle(const SDL_Event& event, const engine::View& view);
    const SdlInputGamepad& gamepad() const { return _gamepad; }
    // Drops every touch that is down (the window lost focus or went to the background).
    void cancelTouches();

    // The engine key for an SDL key: KEY_BACK for Escape, Backspace and the phone's back
    // key, KEY_MENU for F1 and the menu keys, the arrows, Space, Tab, Enter (either) and P as
    // themselves, KEY_NONE for keys the game does not use.
    static engine::EventKeyboard::KeyCode keyCodeFor(SDL_Keycode key, SDL_Scancode scancode);

private:
    static constexpr int kMouseTouch = 0;

    bool handleMouse(const SDL_Event& event, const engine::View& view);
    bool handleFinger(const SDL_Event& event, const engine::View& view);
    bool handleKey(const SDL_Event& event);
    int touchIdFor(SDL_FingerID finger);

    const SdlDisplay& _display;
    engine::InputQueue& _queue;
    SdlInputGamepad _gamepad;
    bool _mouseDown = false;
    std::map<SDL_FingerID, int> _fingers;     // fingers down → touch id
    std::map<int, engine::Vec2> _touchPoints; // last design point of each touch down
};

} // namespace platform_sdl
