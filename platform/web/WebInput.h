// Turns the page's pointer and key events into engine input: every pointer (the mouse, each
// finger) is a touch of its own while it is down, at design points, and the mouse moving with no
// button held is a hover; Escape and Backspace are the back key, F1 the menu key, and the
// arrows, Space, Tab, Enter and P the game's own keys.
#pragma once

#include <map>

namespace engine {
class InputQueue;
class View;
} // namespace engine

namespace platform_web {

class WebInput {
public:
    // Hover: the mouse moving with no button held.
    enum class Phase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3, Hover = 4 };

    explicit WebInput(engine::InputQueue& queue) : _queue(queue) {}

    // x, y in pixels of the canvas's drawing buffer, y down; pointer is the browser's id.
    void pointer(Phase phase, int pointer, float x, float y, const engine::View& view);
    // code: the engine's key code (6 back, 18 menu, the arrows, Space, Tab, Enter, P).
    void key(int code, bool pressed);
    // Drops every touch that is down (the page was hidden).
    void cancelTouches();

private:
    engine::InputQueue& _queue;
    std::map<int, int> _touches; // pointer id → touch id, while down
};

} // namespace platform_web
