// The ten named events through which the board model, the game scene, its modes and the popups
// talk. They live for the whole process; only listeners come and go.
#pragma once

#include "qv/QVEvent.h"

namespace pellora::event {

// Board shot counter after an attached shot: Level mode the shots since the ceiling last came
// down (1 to 8), Endless mode all shots of the game.
extern const qv::QVEvent<int> SHOOT_ITEM_TIME_EVENT;
// Number of times the ceiling has come down in this level, after the increment.
extern const qv::QVEvent<int> COMPRESSOR_DOWN_EVENT;
// A shot has been resolved and eggs remain on the board.
extern const qv::QVEvent<> FINISH_SHOOTING_EVENT;
// A shot has been resolved and emptied the board (fired instead of FINISH_SHOOTING_EVENT).
extern const qv::QVEvent<> LEVEL_CLEAR_EVENT;
// The game is lost: no free cell for a shot, or the board's failure sequence has begun.
extern const qv::QVEvent<> LEVEL_FAIL_EVENT;
// The failure sequence has marked every row up to the top.
extern const qv::QVEvent<> SHOW_LEVEL_FAIL_SPR;
// The level number to load (ignored in Endless mode).
extern const qv::QVEvent<int> NewLevel;
// Points to add to the Endless score.
extern const qv::QVEvent<int> AddScore;
// The rewarded video of the up button was watched: push the Endless rows up.
extern const qv::QVEvent<> PushUp;
// The rewarded video of the failure popup was watched: skip to the next level.
extern const qv::QVEvent<> SkipLevel;

} // namespace pellora::event
