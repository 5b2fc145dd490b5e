// A Level game on the game runner with the real layouts and art: the launch's context (search
// paths, atlases, audio, loaders), the recording service fakes, and the game events recorded
// in the order they are fired. Touches go through the runner, so every test plays through
// the real touch path.
#pragma once

#include "Classes/gameplay/MainGame.h"
#include "Classes/shell/Context.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"
#include "plugins/testing/RecordingPlugins.h"
#include "testing/GameEventLog.h"
#include "testing/GameRunner.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace qv {
class QVDialog;
}

namespace gameplay_test {

class LevelGameFixture : public ::testing::Test {
protected:
    void TearDown() override;

    // Stores the level as the current one, then opens the Level scene and runs one frame.
    // Frame 640 × 960 (320 × 480 design) unless another is given. prepare runs with the fakes
    // installed, before the services start.
    void startLevel(int level, engine::Size framePixels = {640.0f, 960.0f}, uint32_t seed = 1);
    // startLevel, then frames until the first egg rests in the launcher (a failure when it
    // never does).
    void startLevelReadyToShoot(int level);
    // The runner, the fakes and the context without a scene (for a test that opens its own).
    void startServices(engine::Size framePixels = {640.0f, 960.0f}, uint32_t seed = 1);
    // Layout files searched before the game's own: written into a folder of the writable
    // folder, which goes first on the search paths once the context has set them.
    void overrideLayout(const std::string& name, const std::string& text);
    // The service calls logged since the last call, one per line.
    std::vector<std::string> takeServiceCalls(const std::string& prefix = "");
    pellora::MainGame* game() const;
    pellora::testing::GameRunner& runner() { return *_runner; }

    // The current egg rests in the launcher and the thrower holds the next one.
    bool readyToShoot() const;
    // The current egg's world position.
    engine::Vec2 eggWorld() const;
    // The point 100 units from the current egg in direction (−cos θ, sin θ).
    engine::Vec2 aimPoint(float theta) const;
    // Touch began and moved at the aim point, one frame after each.
    void aim(float theta);
    // Touch ended at the last aim point, one frame.
    void release();
    // Aim, release, then frames until no egg flies and the next egg rests in the launcher or
    // input is locked (at most 600).
    void shoot(float theta);
    // Frames until the condition holds (at most `limit`); false when it never did.
    template <typename Condition>
    bool stepUntil(Condition condition, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) {
                return true;
            }
            _runner->step();
        }
        return condition();
    }
    // Eggs in column 4 from row 0 down to the row, kinds 0, 1, 2 in turn: no group, and the
    // lowest egg in the way of a shot straight up.
    void layChain(int lowestRow);
    // A chain of kind 0 hanging from the ceiling down to row 8, its lowest egg just right of
    // the line straight above the launcher: a shot of kind 0 straight up joins it and empties
    // the board within 0.3 s.
    void layClearingBoard();
    // The events since the last call, space-separated, as NAME or NAME=payload.
    std::string takeEvents();
    // How many times the effect file was played since the start.
    int played(const std::string& file) const;
    // Replaces the board with the given eggs (column, row, kind), as a level would lay them.
    // The board model finds its cells from the first egg of row 0, so a board holds one.
    void layBoard(const std::vector<std::vector<int>>& eggs);
    // The topmost popup, or nullptr.
    qv::QVDialog* topDialog() const;

    // Installed before the scene is made; their call log is shared.
    std::unique_ptr<plugins::RecordingPlugins> fakes;

private:
    std::unique_ptr<pellora::testing::GameRunner> _runner;
    engine::RefPtr<pellora::Context> _context;
    std::unique_ptr<pellora::testing::GameEventLog> _events;
    engine::Vec2 _lastAim;
    std::vector<std::pair<std::string, std::string>> _layouts;
};

} // namespace gameplay_test
