// The bot's choice of a shot, in Level and in Endless mode. It reads the live board through the
// scene's cell store, flies candidate aims on a copy of it (TrialBoard) for the current egg and for
// the thrower's egg it could swap in, and scores each distinct landing cell by the eggs it clears
// and drops, how low the board then reaches and, in Level mode, how many shots are left
// before the ceiling comes down. Ties are broken with a draw from the shared random engine whose
// state is then put back, so a seed gives one game and the game's own draws stay as they would be.
#pragma once

#include "engine/math/Vec2.h"

#include <cstdint>
#include <random>

namespace pellora {
class MainGame;
}

namespace pellora::bot {

struct Decision {
    bool valid = false; // false: nothing to shoot (no current egg, an empty board)
    bool swap = false;  // tap the current egg first, to shoot the thrower's egg
    float theta = 0.0f; // the angle the game computes from the touch (radians)
    // Where to touch (design points): the game aims from the current egg at this point.
    engine::Vec2 touch;
    double score = 0.0;
    int landingCells = 0; // distinct landing cells tried for this decision
    // Where the shot sticks, and where the aiming guide (its probe steps 9 points, the shot
    // 15) shows it would: the two can differ.
    int landingColumn = -1, landingRow = -1;
    int guideColumn = -1, guideRow = -1;
};

class Bot {
public:
    // Candidate aims are this far apart across the usable range (degrees), then refined in
    // steps of kRefineStep around the best one.
    static constexpr float kAngleStep = 1.0f;
    static constexpr float kRefineStep = 0.25f;
    // The touch is placed this far from the current egg along the aim (points).
    static constexpr float kTouchDistance = 100.0f;

    // The shot for the live game scene, which must be ready to shoot (an egg resting in the
    // launcher, one in the thrower's hand). Leaves the live game as it was, the shared random
    // engine's state included.
    Decision decide(MainGame& live);

    // A less exact player: the aim taken is off by a normally distributed error of this many
    // degrees (standard deviation), drawn from the bot's own generator seeded here, never from
    // the game's. 0 (the default) aims exactly. Validation runs use it to measure how hard a
    // level is for a player who does not hit every cell he means to.
    void setAimError(float degrees, uint32_t seed);

private:
    float _aimError = 0.0f; // degrees
    std::mt19937 _aimNoise;
};

} // namespace pellora::bot
