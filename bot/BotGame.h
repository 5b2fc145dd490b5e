// One game of a built-in level played by the bot from start to end on a fresh game runner
// (the launch's context, the real Level scene and layout), with the ceiling rules as the game
// has them, and what came of it.
#pragma once

#include <cstdint>

namespace pellora::bot {

struct GameResult {
    int level = 0;
    uint32_t seed = 0;
    bool won = false;
    bool lost = false; // neither: the frame limit ran out
    int shots = 0;
    int eggsLeft = 0; // on the board at the end
    // Shots whose aiming-guide cell differs from the cell the shot sticks in.
    int guideMisses = 0;
    uint64_t frames = 0;
};

// Frames one game may take at most (10 minutes of game time).
constexpr uint64_t kMaxGameFrames = 60 * 60 * 10;

// aimError: the bot's aim error in degrees (Bot::setAimError), its noise seeded with seed.
GameResult playLevel(int level, uint32_t seed, const char* resourceRoot, float aimError = 0.0f);

} // namespace pellora::bot
