/*
 * Turns a held key into aim changes: press answers with one tap's step, then step adds a turn that
 * speeds up until release.
 */
#include "Classes/gameplay/KeyAim.h"

#include <algorithm>

namespace pellora {

float KeyAim::press(int direction) {
    _direction = direction < 0 ? -1 : 1;
    _heldSeconds = 0.0f;
    return static_cast<float>(_direction) * kTapStep;
}

void KeyAim::release(int direction) {
    // Letting go of the key for the other direction changes nothing, so the latest press wins.
    if ((direction < 0 ? -1 : 1) == _direction) {
        _direction = 0;
    }
}

float KeyAim::step(float seconds) {
    if (_direction == 0) {
        return 0.0f;
    }
    _heldSeconds += seconds;
    const float speed = std::min(kStartSpeed + kSpeedGrowth * _heldSeconds, kTopSpeed);
    return static_cast<float>(_direction) * speed * seconds;
}

} // namespace pellora
