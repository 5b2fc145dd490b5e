// The engine's process-wide objects, put back as a fresh process has them. The headless runner
// calls this when it starts and ends; tests that run the engine on another backend call it
// around each test. The game's own process-wide objects have their reset list in
// testing/GameProcessState.h.
#pragma once

namespace engine {

// Drops the scenes first (so that what they call into is still installed), then the actions,
// scheduled callbacks and listeners with them, the sprite frames, the open settings (without a
// flush), the audio state, the search paths, the texture key and the layout loaders registered
// beyond the engine's own. The installed platform
// services stay; Platform::reset() drops those.
void resetEngineState();

} // namespace engine
