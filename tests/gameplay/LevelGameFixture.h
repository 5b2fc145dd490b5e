// A Level game on the headless runner with the real layouts and art: the launch's context
// (search paths, atlases, audio, loaders), recording analytics, and the game events recorded
// in the order they are fired. Touches go through the runner, so every test plays through
// the real touch path.
#pragma once

#include "Classes/gameplay/MainGame.h"
#include "Classes/shell/Context.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"
#include "platform/headless/HeadlessRunner.h"
#include "plugins/testing/RecordingAnalytics.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class EventListenerCustom;
}

namespace qv {
class QVDialog;
}

namespace gameplay_test {

class LevelGameFixture : public ::testing::Test {
protected:
    void TearDown() override;

    // Stores the level as the current one, then opens the Level scene and runs one frame.
    // Frame 640 × 960 (320 × 480 design) unless another is given.
    void startLevel(int level, engine::Size framePixels = {640.0f, 960.0f}, uint32_t seed = 1);
    pellora::MainGame* game() const;
    platform_headless::HeadlessRunner& runner() { return *_runner; }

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
    // The events since the last call, space-separated, as NAME or NAME=payload.
    std::string takeEvents();
    // How many times the effect file was played since the start.
    int played(const std::string& file) const;
    // Replaces the board with the given eggs (column, row, kind), as a level would lay them.
    void layBoard(const std::vector<std::vector<int>>& eggs);
    // The topmost popup, or nullptr.
    qv::QVDialog* topDialog() const;

    std::shared_ptr<plugins::RecordingAnalytics> analytics;

private:
    std::unique_ptr<platform_headless::HeadlessRunner> _runner;
    engine::RefPtr<pellora::Context> _context;
    std::vector<engine::EventListenerCustom*> _listeners;
    std::vector<std::string> _events;
    engine::Vec2 _lastAim;
};

} // namespace gameplay_test
