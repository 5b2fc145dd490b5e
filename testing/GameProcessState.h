// The game's process-wide objects, put back as a fresh process has them. GameRunner calls this
// when it starts and when it ends; a test that runs the game without one (the desktop backend's
// tests) calls it itself.
#pragma once

namespace pellora::testing {

// Resets, in order, every game-level object that outlives a scene. Expects the engine itself
// to be fresh already or about to be reset (the headless runner does that): a reset here may
// remove nodes or scheduled callbacks but never builds any.
void resetGameProcessState();

} // namespace pellora::testing
