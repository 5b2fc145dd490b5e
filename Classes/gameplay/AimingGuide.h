// The aiming guide of the game screen: the arrow over the launcher turns with the aim, and a
// line of dots shows where an egg shot at that angle would fly, through the wall bounces, up to
// where it would stick. An invisible probe flies the shot to find the way; a dot is left at
// every probe step beyond the arrow's tip, and the dots pulse one after another from the arrow
// outwards.
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace pellora {

class EggMatrixManager;
class EggSprite;

class AimingGuide {
public:
    // The arrow's turn is kept in degrees, the aim in radians (single precision both ways).
    static constexpr float kDegreesPerRadian = 57.29578f;
    static constexpr float kRadiansPerDegree = 0.017453292f;
    // The probe moves at this fraction of the flight speed: 9 points a step.
    static constexpr float kProbeSpeedFactor = 0.6f;

    // Layout members: the arrow and the holder of the dots (nodes of the scene's own tree),
    // none when the layout lacks them.
    engine::Sprite* arrow = nullptr;
    engine::Node* dots = nullptr;

    // The aim (radians) from the egg, which has a parent, towards a world point: the shot's
    // direction (−cos θ, sin θ) points from the egg at the point. The game aims at touches with
    // it, the bot at the points it touches.
    static float angleToward(const EggSprite& egg, const engine::Vec2& worldPoint);

    // Gives the arrow and the dots the colour of the egg's kind, lightened. For a usable angle
    // (degrees) it also turns the arrow and lays the dots of a probe flight from the egg: the probe
    // flies as a child of board within bounds (world coordinates) and stops where rules finds a
    // contact. Without an arrow, the dots' holder, board or rules only the colours change.
    void aim(const EggSprite& egg, float degrees, engine::Node* board, const engine::Rect& bounds,
             EggMatrixManager* rules);
    // Removes every dot (a new board, a shot on its way).
    void clearDots();

private:
    void layDots(const EggSprite& egg, float theta, engine::Node& board, const engine::Rect& bounds,
                 EggMatrixManager& rules);
};

} // namespace pellora
