// While it lives, the game's shared state is set aside for trial shots on a stand-in board:
// named events are not delivered, no sound is queued, and whatever the stand-in makes current
// is undone. When it ends, the current game scene, the shared random engine's state, event
// delivery and the sound queue are put back exactly as they were, so the live game never
// hears a simulated shot and draws the same numbers it would have drawn without one.
#pragma once

#include <random>

namespace pellora {
class MainGame;
}

namespace pellora::bot {

class SimulationScope {
public:
    SimulationScope();
    ~SimulationScope();
    SimulationScope(const SimulationScope&) = delete;
    SimulationScope& operator=(const SimulationScope&) = delete;

    // The scene that was current when the scope began (the live game, or none).
    MainGame* liveScene() const { return _liveScene; }

private:
    MainGame* _liveScene;
    std::mt19937 _random;
    bool _eventsEnabled;
    bool _audioMuted;
};

} // namespace pellora::bot
