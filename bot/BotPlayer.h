// Plays the game scene (Level or Endless) through real touches, as a player does: when
// an egg rests in the launcher it asks the bot for a shot, taps the current egg to swap when
// the bot says so, then touches, moves and lifts at the aim point, one frame apart. Touches
// are spaced by the game's own least interval between two touch begins.
#pragma once

#include "bot/Bot.h"
#include "bot/PlayerInput.h"

#include <cstdint>

namespace pellora::bot {

class BotPlayer {
public:
    explicit BotPlayer(PlayerInput& input) : _input(input) {}

    // True when the current game scene can take a shot now.
    static bool readyToShoot();

    // One frame of play (more when a touch needs its frame): a step of the shot under way, or
    // a new decision. Returns false when the game is over (a Level board cleared, the game
    // lost, no game scene) or no more frames may run.
    bool step();

    Bot& bot() { return _bot; }
    int shots() const { return _shots; }
    // Shots whose aiming-guide cell differed from the cell the shot sticks in.
    int guideMisses() const { return _guideMisses; }
    const Decision& lastDecision() const { return _decision; }

private:
    enum class Phase { Waiting, Swapping, Aiming };

    PlayerInput& _input;
    Bot _bot;
    Decision _decision;
    Phase _phase = Phase::Waiting;
    uint64_t _lastTouchFrame = 0;
    bool _touchedOnce = false;
    int _shots = 0;
    int _guideMisses = 0;
};

} // namespace pellora::bot
