// The game pads plugged in, as every backend reports them: each pad's buttons become the game's
// keys (GamepadButton.h) and its left stick the engine's stick (EventStick), queued for the next
// frame. Only changes are queued, so a backend may report a pad's whole state every frame (the
// browser's pads are polled) or each change as it comes (SDL's events). A pad unplugged lets go
// of whatever it held and its stick comes back to the centre, so the aim stays where it was.
#pragma once

#include "engine/events/GamepadButton.h"
#include "engine/math/Vec2.h"

#include <map>
#include <set>

namespace engine {

class InputQueue;

class Gamepads {
public:
    // The stick's axes as pads report them: x to the right, y downwards.
    enum class Axis { X, Y };

    explicit Gamepads(InputQueue& queue) : _queue(queue) {}
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // pad: the backend's id of the pad.
    void setButton(int pad, GamepadButton button, bool down);
    // value from −1 to 1 (clamped), y downwards as pads report it; the engine's stick has y up.
    void setAxis(int pad, Axis axis, float value);
    void setStick(int pad, float x, float yDown);
    // Lets go of the pad's buttons and centres its stick (when it was pushed).
    void unplug(int pad);

private:
    void sendStick(int pad, const Vec2& tilt);

    InputQueue& _queue;
    // Buttons held, by pad.
    std::map<int, std::set<GamepadButton>> _held;
    // The last tilt sent (y up), by pad.
    std::map<int, Vec2> _tilts;
};

} // namespace engine
