/*
 * Shakes a node by placing it at a random offset from a remembered position on every update.
 * Starting the action records that position, each update offsets from it, and stopping puts the
 * node back.
 */
#include "Classes/gameplay/EarthQuake.h"

#include "Classes/gameplay/RangeRand.h"
#include "engine/base/Autoreleased.h"
#include "engine/scene/Node.h"

namespace pellora {

EarthQuake* EarthQuake::create(float duration, float strengthX, float strengthY) {
    return engine::autoreleased(new EarthQuake(), [=](EarthQuake& action) {
        action.strengthX = strengthX;
        action.strengthY = strengthY;
        return action.initWithDuration(duration);
    });
}

EarthQuake* EarthQuake::create(float duration, float strength) {
    return create(duration, strength, strength);
}

EarthQuake* EarthQuake::clone() const {
    // The remembered position is not copied; the clone records its own when it starts.
    return create(getDuration(), strengthX, strengthY);
}

void EarthQuake::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    initialPosition = target->getPosition();
}

void EarthQuake::stop() {
    // The position is restored before the base class stops, while the target can still be reached.
    if (engine::Node* target = getTarget()) {
        target->setPosition(initialPosition);
    }
    engine::ActionInterval::stop();
}

void EarthQuake::update(float) {
    if (engine::Node* target = getTarget()) {
        // Two statements, so the x offset is always drawn before the y offset.
        const float dx = fgRangeRand(-strengthX, strengthX);
        const float dy = fgRangeRand(-strengthY, strengthY);
        // Offsets are added to the starting position, not the current one, so they never add up to
        // a drift.
        target->setPosition(initialPosition + engine::Vec2(dx, dy));
    }
}

} // namespace pellora
