/*
 * Turns pad reports into queued key and stick input by comparing each report with what is stored
 * for that pad and passing on only differences. Both stick setters meet in sendStick, which makes
 * the comparison; unplugging queues whatever brings the pad back to rest, then forgets it.
 */
#include "engine/events/Gamepads.h"

#include "engine/events/InputQueue.h"

#include <algorithm>

namespace engine {

void Gamepads::setButton(int pad, GamepadButton button, bool down) {
    std::set<GamepadButton>& held = _held[pad];
    if (down == (held.count(button) != 0)) {
        return;
    }
    if (down) {
        held.insert(button);
        _queue.pushKeyPressed(keyCodeFor(button));
    } else {
        held.erase(button);
        _queue.pushKeyReleased(keyCodeFor(button));
    }
}

void Gamepads::setAxis(int pad, Axis axis, float value) {
    // Starting from the last tilt keeps the other axis: after (0.5, 0), a Y report of 1 gives
    // (0.5, -1).
    Vec2 tilt = _tilts[pad];
    const float clamped = std::clamp(value, -1.0f, 1.0f);
    if (axis == Axis::X) {
        tilt.x = clamped;
    } else {
        tilt.y = 0.0f - clamped; // no −0 at rest
    }
    sendStick(pad, tilt);
}

void Gamepads::setStick(int pad, float x, float yDown) {
    sendStick(pad, Vec2(std::clamp(x, -1.0f, 1.0f), 0.0f - std::clamp(yDown, -1.0f, 1.0f)));
}

void Gamepads::sendStick(int pad, const Vec2& tilt) {
    Vec2& sent = _tilts[pad];
    if (tilt == sent) {
        return;
    }
    sent = tilt;
    _queue.pushStick(tilt);
}

void Gamepads::unplug(int pad) {
    if (auto held = _held.find(pad); held != _held.end()) {
        for (GamepadButton button : held->second) {
            _queue.pushKeyReleased(keyCodeFor(button));
        }
        _held.erase(held);
    }
    if (auto tilt = _tilts.find(pad); tilt != _tilts.end()) {
        // A stick already at rest needs no centring event.
        if (tilt->second != Vec2()) {
            _queue.pushStick(Vec2());
        }
        _tilts.erase(tilt);
    }
}

} // namespace engine
