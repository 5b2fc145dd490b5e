#include "bot/Bot.h"

#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/board/GameRules.h"
#include "Classes/gameplay/AimingGuide.h"
#include "Classes/gameplay/Dinosaur.h"
#include "Classes/gameplay/MainGameLevel.h"
#include "bot/SimulationScope.h"
#include "bot/TrialBoard.h"
#include "engine/base/Random.h"
#include "engine/math/Maths.h"
#include "testing/BoardScene.h"

#include <cmath>
#include <map>
#include <vector>

namespace pellora::bot {

namespace {

constexpr double kRadiansPerDegree = M_PI / 180.0;
constexpr int kShotsPerCeilingDrop = rules::shotsPerCeilingDrop(MainGame::Level::kColumns);
constexpr double kLoss = -1e9;
constexpr double kWin = 1e9;
constexpr double kTie = 1e-6;

struct Aim {
    float theta;        // as the game computes it from the touch
    engine::Vec2 touch; // design points
};

// The touch that aims at `wanted` from the current egg, and the angle the game's
// updateArrow computes from it (so the flight tried is the flight the game flies).
Aim aimAt(const EggSprite& current, float wanted) {
    const engine::Vec2 touch =
        current.getWorldPosition() +
        engine::Vec2(-engine::maths::cos(wanted), engine::maths::sin(wanted)) * Bot::kTouchDistance;
    return {AimingGuide::angleToward(current, touch), touch};
}

struct Candidate {
    Aim aim;
    Flight flight;
};

// How good an outcome is for a board of `rows` rows that had `shots` shots since the ceiling
// last came down and `drops` rows of ceiling (Level mode; Endless mode has no ceiling: shots
// is then −1).
double scoreOf(const Outcome& outcome, int shots, int drops, int rows) {
    if (outcome.noFreeCell) {
        return kLoss;
    }
    if (outcome.eggsLeft == 0) {
        return kWin;
    }
    const bool ceiling = shots >= 0;
    const int shotsAfter = ceiling ? shots + 1 : 0;
    const int dropsAfter = drops + (ceiling && shotsAfter == kShotsPerCeilingDrop ? 1 : 0);
    const int reach = outcome.lowestRow + dropsAfter; // 0 … rows − 1 while the game goes on
    if (reach >= rows) {
        return kLoss + reach;
    }
    const int shotsLeft =
        ceiling ? kShotsPerCeilingDrop - shotsAfter % kShotsPerCeilingDrop : kShotsPerCeilingDrop;
    double score = 10.0 * outcome.cleared + 14.0 * outcome.dropped;
    score += 2.5 * outcome.sameKindNeighbours;
    // A low board is a danger, the more so the nearer the ceiling's next step.
    const int margin = rows - 1 - reach; // rows left before the board overflows
    score -= 1.5 * reach;
    if (margin <= 2) {
        score -= (3 - margin) * (12.0 + 2.0 * (kShotsPerCeilingDrop - shotsLeft));
    }
    return score;
}

} // namespace

void Bot::setAimError(float degrees, uint32_t seed) {
    _aimError = degrees;
    _aimNoise.seed(seed);
}

Decision Bot::decide(MainGame& live) {
    Decision decision;
    EggSprite* current = live.getCurrentEgg();
    EggSprite* held = live.getThrower() ? live.getThrower()->getItem() : nullptr;
    EggMatrixManager* liveRules = live.getMatrixManager();
    if (!current || !current->getParent() || !liveRules || liveRules->countEggs() == 0) {
        return decision;
    }
    const int kinds[2] = {current->getEggType(), held ? held->getEggType() : -1};
    const engine::Vec2 start =
        live.getBoardItems()->convertToNodeSpace(current->getWorldPosition());
    const engine::Rect area = live.getBoardRect();
    const int shots = live.getModeType() == 0 ? liveRules->getShots() : -1;
    const int drops = liveRules->getCeilingDrops();
    const int rows = liveRules->getMaxRowDefault();

    struct Scored {
        double score;
        bool swap;
        Aim aim;
        Cell landing;
        Cell guide;
    };
    std::vector<Scored> best;
    double bestScore = -1e300;
    int landingCells = 0;
    size_t tieBreak = 0;
    {
        SimulationScope scope;
        TrialBoard board(live.getModeType() == 0 ? testing::BoardMode::Level
                                                 : testing::BoardMode::Endless);
        board.copyFrom(live);

        // Every aim across the usable range, grouped by the cell it lands in; each cell is
        // tried once, with the aim in the middle of the longest run of aims landing there.
        std::map<Cell, std::vector<Candidate>> byCell;
        const auto tryAim = [&](float degrees) {
            const Aim aim = aimAt(*current, static_cast<float>(degrees * kRadiansPerDegree));
            if (!MainGame::isUsableAngle(aim.theta)) {
                return;
            }
            const Flight flight = board.fly(start, aim.theta, area);
            if (flight.reached) {
                byCell[flight.placed].push_back({aim, flight});
            }
        };
        const auto evaluate = [&](const Candidate& candidate) {
            for (int k = 0; k < 2; ++k) {
                if (kinds[k] < 0 || (k == 1 && kinds[1] == kinds[0])) {
                    continue; // no thrower's egg, or a swap that changes nothing
                }
                const double score =
                    scoreOf(board.attach(candidate.flight, kinds[k]), shots, drops, rows);
                if (score > bestScore + kTie) {
                    bestScore = score;
                    best.clear();
                }
                if (score > bestScore - kTie) {
                    best.push_back({score, k == 1, candidate.aim, candidate.flight.placed, {}});
                }
            }
        };
        for (float degrees = rules::kFirstAimDegree; degrees <= rules::kLastAimDegree;
             degrees += kAngleStep) {
            tryAim(degrees);
        }
        const auto middleOf = [](const std::vector<Candidate>& run) { return run[run.size() / 2]; };
        for (const auto& [cell, candidates] : byCell) {
            evaluate(middleOf(candidates));
        }
        landingCells = static_cast<int>(byCell.size());
        // Around the best aim: cells only a finer step reaches.
        if (!best.empty()) {
            const float centre = static_cast<float>(best.front().aim.theta / kRadiansPerDegree);
            std::map<Cell, std::vector<Candidate>> known;
            known.swap(byCell);
            for (float d = -kAngleStep + kRefineStep; d < kAngleStep; d += kRefineStep) {
                tryAim(centre + d);
            }
            for (const auto& [cell, candidates] : byCell) {
                if (known.count(cell) == 0) {
                    evaluate(middleOf(candidates));
                    ++landingCells;
                }
            }
        }
        // The tie-break draws from the shared random engine inside the scope, which puts the
        // engine's state back: the choice follows from the seed, and the game's own draws are
        // the same as in a game the bot does not play (a replay feeds only the touches).
        if (best.size() > 1) {
            tieBreak = static_cast<size_t>(
                engine::Random::randomInt(0, static_cast<int>(best.size()) - 1));
        }
        if (!best.empty()) {
            Scored& chosen = best[tieBreak];
            chosen.guide =
                board.fly(start, chosen.aim.theta, area, AimingGuide::kProbeSpeedFactor).placed;
        }
    }
    if (best.empty()) {
        return decision;
    }
    const Scored& chosen = best[tieBreak];
    decision.valid = true;
    decision.swap = chosen.swap;
    decision.theta = chosen.aim.theta;
    decision.touch = chosen.aim.touch;
    if (_aimError > 0.0f) {
        // The normal draw is made from raw outputs alone, so every standard library gives the
        // same error for a seed.
        const double u1 = (static_cast<double>(_aimNoise()) + 1.0) / 4294967297.0;
        const double u2 = static_cast<double>(_aimNoise()) / 4294967296.0;
        const double error =
            std::sqrt(-2.0 * engine::maths::log(u1)) * engine::maths::cos(2.0 * M_PI * u2);
        const Aim off = aimAt(
            *current, static_cast<float>(chosen.aim.theta + error * _aimError * kRadiansPerDegree));
        if (MainGame::isUsableAngle(off.theta)) {
            decision.theta = off.theta;
            decision.touch = off.touch;
        }
    }
    decision.score = chosen.score;
    decision.landingCells = landingCells;
    decision.landingColumn = chosen.landing.column;
    decision.landingRow = chosen.landing.row;
    decision.guideColumn = chosen.guide.column;
    decision.guideRow = chosen.guide.row;
    return decision;
}

} // namespace pellora::bot
