// What must hold after every frame of the game, whatever the player does: the board model's
// counts match the eggs of the cell store kind by kind; every egg of the cell store is a child
// of "boardItems" and sits on the centre of its cell (within 0.01 points of where its mode lays
// the cell out, the ceiling's drops included; an egg with a running action is skipped while it
// moves); no more than one game scene; and a screen that left took its listeners with it (the
// dispatcher's count at the moment a screen has left equals the count just before it came). At
// the end of a run, after the game runner's resets, leftAlive() names the engine objects that
// outlived it (debug and sanitized builds keep the register; see engine/base/LiveObjects.h).
//
//     pellora::testing::GameRunner runner(options);
//     pellora::testing::GameInvariants invariants;   // before the first scene runs
//     ...
//     runner.step();
//     for (const std::string& fault : invariants.checkFrame()) { ... }
//
// The monkey of pellora-headless checks every frame with one; tests use it to check theirs.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace pellora {
class MainGame;
}

namespace pellora::testing {

class GameInvariants {
public:
    // Watches the director's scene changes from now on; make it after the runner and before
    // the first scene enters.
    GameInvariants();
    ~GameInvariants();
    GameInvariants(const GameInvariants&) = delete;
    GameInvariants& operator=(const GameInvariants&) = delete;

    // One line per invariant broken by the state after the last frame (and by the scene
    // changes during it); empty when everything holds.
    std::vector<std::string> checkFrame();

    // The board of one game scene alone: counts, parents and positions.
    static std::vector<std::string> checkBoard(MainGame& game);

    // Engine objects alive beyond `before` (LiveObjects::count() taken before the run), by
    // class; empty when none, or when this build keeps no register.
    static std::string leftAlive(size_t before);

private:
    void sceneChanged(engine::Scene* leaving, engine::Scene* coming);

    // The dispatcher's listener count just before each running screen entered.
    std::map<const engine::Scene*, size_t> _listenersBefore;
    // Faults found at the scene changes of the frame, reported by the next checkFrame().
    std::vector<std::string> _sceneFaults;
};

} // namespace pellora::testing
