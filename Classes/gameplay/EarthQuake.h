// A shake: for its duration the target jumps every frame to a fresh random offset around the
// position it had when the action started, at most strengthX along x and strengthY along y
// (points), and is put back there when the action stops. Level mode shakes the top bar with it
// as the warning that the ceiling is about to come down.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

namespace pellora {

class EarthQuake : public engine::ActionInterval {
public:
    // duration in seconds; autoreleased.
    static EarthQuake* create(float duration, float strengthX, float strengthY);
    static EarthQuake* create(float duration, float strength);

    void startWithTarget(engine::Node* target) override;
    void stop() override;
    // The progress is not used: every step draws a new offset, x first, then y.
    void update(float t) override;
    // The engine's endless repeat restarts its inner action from a copy; the copy shakes
    // with the same duration and strengths.
    EarthQuake* clone() const override;

    const engine::Vec2& getInitialPosition() const { return initialPosition; }

protected:
    EarthQuake() = default;

private:
    engine::Vec2 initialPosition;
    float strengthX = 0.0f;
    float strengthY = 0.0f;
};

} // namespace pellora
