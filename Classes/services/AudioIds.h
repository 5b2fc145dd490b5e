// The game's sound effects and music tracks, by id. Their files are found through the
// resource search paths (the "sounds" folder).
#pragma once

#include <cstdint>

namespace pellora {

enum class SoundId : int32_t {
    Clear = 0,          // "clear.mp3": the board of a level is cleared
    CollisionGroup = 1, // "collision-group.mp3": a shot clears a group
    NewItem = 2,        // "new-item.mp3"
    Shoot = 3,          // "shoot.mp3": an egg is shot
    Lose = 4,           // "lose.mp3": the game is lost
    Shake = 5,          // "shake.mp3": the ceiling comes down
    HitBound = 6,       // "hit-bound.mp3": an egg bounces off a side wall
    CollisionOne = 7,   // "collision-one.mp3": a throw, or a shot that clears nothing
    Click = 8,          // "click.mp3": every button
};

enum class MusicId : int32_t {
    None = 0,       // no track: playing it plays nothing
    Background = 1, // "background.mp3", looped during a game
};

} // namespace pellora
