// pellora-headless --monkey: the real game from its launch sequence, played by MonkeyInput for a
// stretch of game time, with testing::GameInvariants checked after every frame. Half the
// launches are a shooter's long runs (MonkeyInput.h), most of them from a high level. A game that
// quits itself (yes to "QUIT GAME?") is launched again, with a fresh settings store, until the
// time is used up; at the end of each launch the runner's resets must leave no engine object
// alive. The first broken invariant stops the run: it is printed with the seed, and the launch's
// input goes to a record file (InputRecord.h) that plays the failure again
// (pellora-headless --replay FILE --check).
#pragma once

#include "engine/math/Size.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace pellora::headless {

struct MonkeyOptions {
    // Game time to play, in seconds (frames of 1/60 s, hidden ones included).
    double seconds = 180.0;
    // Seeds the monkey's choices; the game's random numbers of launch k are seeded seed + k.
    uint32_t seed = 1;
    // 0: each launch draws its style, and a shooter's launch its start level (600, 190, 358 or
    // any); otherwise every launch is a shooter's long run from this level.
    int level = 0;
    // The screen of every launch; none given: each launch draws one of a few phone screens
    // (320 × 480 up to 1080 × 1920, design widths 270 to 360 points).
    std::optional<engine::Size> framePixels;
    // Where a failing run writes "pellora-monkey-<seed>.record".
    std::string recordFolder = ".";
};

// Prints the run's figures (and any failure) to out; 0 when every invariant held, 1 otherwise.
int runMonkey(const MonkeyOptions& options, std::ostream& out);

} // namespace pellora::headless
