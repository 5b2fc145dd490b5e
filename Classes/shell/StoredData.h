// The player's stored progress, each bound to one settings key with its default. Reads go to
// the store every time; writes go through and flush at once.
#pragma once

#include "qv/QVData.h"

namespace pellora::data {

// The Level-mode level to play next ("CurrentLevel", default 1).
extern const qv::QVData<int> CurrentLevel;
// Levels won so far plus one ("CompleteCounter", default 1); picks interstitial or review.
extern const qv::QVData<int> CompleteCounter;
// Best Endless score ("EndlessHighScore", default 0).
extern const qv::QVData<int> EndlessHighScore;
// Score of the current or last Endless run ("EndlessCurrentScore", default 0).
extern const qv::QVData<int> EndlessCurrentScore;
// With a mouse the guide follows the pointer over the board without a button held
// ("aim-on-hover", default true); the pause popup's switch.
extern const qv::QVData<bool> AimOnHover;

} // namespace pellora::data
