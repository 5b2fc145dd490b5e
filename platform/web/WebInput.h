// Turns the page's pointer and key events into engine input: every pointer (the mouse, each
// finger) is a touch of its own while it is down, at design points, and the mouse moving with no
// button held is a hover; Escape and Backspace are the back key, F1 the menu key, and the
// arrows, Space, Tab, Enter and P the game's own keys. The game pads with the "standard" mapping
// (pellora-gamepad.js) are read once a frame into the engine's pads (engine/events/Gamepads.h).
#pragma once

#include "engine/events/Gamepads.h"

#include <map>
#include <set>

namespace engine {
class InputQueue;
class View;
} // namespace engine

namespace platform_web {

class WebInput {
public:
    // What the page gives of a pad (pelloraWebPads): its index, the standard mapping's buttons
    // held as bits, its left stick's x and y (y down, −1 to 1).
    static constexpr int kFloatsPerPad = 4;
    // Hover: the mouse moving with no button held.
    enum class Phase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3, Hover = 4 };

    explicit WebInput(engine::InputQueue& queue) : _queue(queue), _gamepads(queue) {}

    // x, y in pixels of the canvas's drawing buffer, y down; pointer is the browser's id.
    void pointer(Phase phase, int pointer, float x, float y, const engine::View& view);
    // code: the engine's key code (6 back, 18 menu, the arrows, Space, Tab, Enter, P).
    void key(int code, bool pressed);
    // Drops every touch that is down (the page was hidden).
    void cancelTouches();
    // Reads the page's pads: what changed since the last frame is queued, a pad gone lets go.
    void pollPads();

private:
    engine::InputQueue& _queue;
    std::map<int, int> _touches; // pointer id → touch id, while down
    engine::Gamepads _gamepads;
    std::set<int> _pads; // the page's indices of the pads plugged in
};

} // namespace platform_web
