// Actions on how a node looks: scale, rotation and opacity.
#pragma once

#include "engine/actions/ActionInterval.h"

#include <cstdint>

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float seconds, float scale);
    static ScaleTo* create(float seconds, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    // The end scales are fixed by create and are what clone copies.
    float _endScaleX = 1.0f;
    float _endScaleY = 1.0f;
    // Overwritten by each startWithTarget; update reads them as the values at t = 0.
    float _startScaleX = 1.0f;
    float _startScaleY = 1.0f;
};

// Turns by an angle in degrees, clockwise.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float seconds, float degrees);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    // The whole turn, relative to the angle at the start; a negative value turns the other way.
    float _degrees = 0.0f;
    float _startRotation = 0.0f;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float seconds, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    // Held as a byte, so the end value is within 0 to 255 by type; only the values in between can
    // leave that range.
    uint8_t _endOpacity = 255;
    uint8_t _startOpacity = 255;
};

} // namespace engine
