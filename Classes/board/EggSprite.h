// One egg: the picture of its kind, its kind code, its score value and the little physics that
// moves it in flight (straight lines with wall bounces), on the board (blinking) and when it
// leaves the board (falling, or jumping up and falling).
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Sprite.h"

#include <cstdint>

namespace pellora {

class EggSprite : public engine::Sprite {
public:
    // Tag of the blink light, a child sprite centred on the egg.
    static constexpr int kLightTag = 1234;
    // Gravity of a leaving egg, points per step per step.
    static constexpr float kGravity = 1.5f;
    // Flight speed at speed factor 1, points per step.
    static constexpr float kFlightSpeed = 15.0f;

    // A plain sprite with kind 0 and count 1 (the layout loader's factory).
    static EggSprite* create();
    // An egg of the kind with its kind's picture, ready to fall or jump; autoreleased. A
    // picture the frame cache does not hold is logged by the engine and the egg is still made.
    static EggSprite* create(int kind);
    ~EggSprite() override;

    const char* getClassName() const override { return "EggSprite"; }

    int getEggType() const { return _kind; }
    // Changes the kind only, not the picture.
    void setEggType(int kind) { _kind = kind; }
    int getCount() const { return _count; }
    void setCount(int count) { _count = count; }

    // Sets the flight direction: angle in radians with direction (−cos a, sin a), so π/2 goes
    // straight up; speedFactor 1 gives 15 points per step.
    void calculateMoveParameters(float angle, float speedFactor);
    // One flight step; bounces (speed x reversed) when the centre passes within the egg's
    // radius of either side of area. The egg is not pushed back: it returns on the next step.
    // withSound plays the bounce sound.
    void move(const engine::Rect& area, bool withSound);
    // One blink-light step: shows the light after blink(), hides it on the next step.
    void updateEgg();
    void blink() { _blinkPending = true; }
    // One step of dropping off the board, starting downwards at 1 to 12 points per step.
    void fall();
    // One step of popping up (6 to 18 points per step, sideways up to 7.5) and dropping.
    void jump();
    // The kind's colour in this edition (it tints the aiming guide); white for other codes.
    // Not the node's tint, which Node::getColor returns.
    engine::Color3B getColor() const;

    float getAngle() const { return _angle; }
    engine::Vec2 getSpeed() const { return {_speedX, _speedY}; }
    void setSpeed(const engine::Vec2& speed);
    bool isLightShown() const { return _lightShown; }

protected:
    EggSprite() = default;
    bool initWithKind(int kind);

private:
    // Radians of the last calculateMoveParameters.
    float _angle = 0.0f;
    // Points per step; y up.
    float _speedX = 0.0f;
    float _speedY = 0.0f;
    int32_t _kind = 0;
    bool _lightShown = false;
    int32_t _count = 1;
    bool _blinkPending = false;
    // The next fall or jump is the first and sets the start speeds.
    bool _firstStep = false;
};

} // namespace pellora
