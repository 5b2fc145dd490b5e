// The game state a trace follows frame by frame, as one line of text, and its 64-bit hash:
// the scene, the board's cells, the egg counts, shots and ceiling drops, the score, the
// flying egg's position, the current and the thrower's kinds, and the popup on top. Two runs
// are the same game when every frame's hash agrees.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace pellora::headless {

// The state of the running game ("scene=none" and nothing else without a game scene).
std::string gameStateText();
// FNV-1a over the text's bytes.
uint64_t stateHash(const std::string& stateText);

// "<frame> <hash as 16 hex digits> <state>\n": the line --trace writes for a frame.
std::string formatTraceLine(long frame, const std::string& stateText);

struct TraceLine {
    uint64_t hash = 0;
    std::string state;
};
struct TraceReadResult {
    std::map<long, TraceLine> frames;
    std::string error; // set when the text holds no trace line
};
// The trace lines of a run's output; the other lines (answers, the summary) are passed over.
TraceReadResult readTrace(const std::string& text);

} // namespace pellora::headless
