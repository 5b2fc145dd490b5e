// Turning the aim with a held key: a press turns it one degree at once, and while the key stays
// down it turns at a speed that grows with the time held, so a tap fine-tunes and a hold sweeps.
// The last of the two turn keys pressed wins while both are down.
#pragma once

namespace pellora {

class KeyAim {
public:
    // Degrees a second: the speed on the first held frame, its growth each second held, and
    // its ceiling (reached after 1 s).
    static constexpr float kStartSpeed = 20.0f;
    static constexpr float kSpeedGrowth = 60.0f;
    static constexpr float kTopSpeed = 80.0f;
    // Degrees a press turns at once.
    static constexpr float kTapStep = 1.0f;

    // direction −1 turns towards the left wall, +1 towards the right; returns the turn of the
    // press (degrees, signed).
    float press(int direction);
    // The key of that direction is let go.
    void release(int direction);
    // Forgets the held key (the scene paused or a new board).
    void clear() { _direction = 0; }
    // The turn (degrees, signed) of a frame of `seconds` with the key held; 0 without one.
    float step(float seconds);
    bool isHeld() const { return _direction != 0; }

private:
    int _direction = 0;
    float _heldSeconds = 0.0f;
};

} // namespace pellora
