// A fixture that makes the board stand-in (pellora::testing::BoardScene) of either mode the
// current scene on the game runner (manual clock) and records the game events in the order they
// are fired.
#pragma once

#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/services/AudioIds.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "testing/BoardScene.h"
#include "testing/GameEventLog.h"
#include "testing/GameRunner.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace boardtest {

using Mode = pellora::testing::BoardMode;
using pellora::testing::noGroupKind;

// True when the sound is queued in the audio service (no frames run in these tests, so every
// sound asked for since the fixture started is still queued).
bool soundQueued(pellora::SoundId id);

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override { start(Mode::Level); }
    void TearDown() override;
    // Replaces the scene by a fresh one of the mode.
    void start(Mode mode);

    // The egg sent from (x, y) at angle theta (radians) and flown in 15-point steps until it
    // touches; returns the touched cell, or (−1, −1) after 5000 steps. It is attached.
    engine::Vec2 shoot(int kind, float theta, float x, float y);
    // An egg of the kind placed at pos on the board and attached to the touched cell.
    pellora::EggSprite* attach(int kind, engine::Vec2 pos, engine::Vec2 touched);
    // The cell an egg at pos touching the cell would stick in (nothing is changed).
    engine::Vec2 placement(engine::Vec2 pos, engine::Vec2 touched);
    // The centre of a cell in the board node's space, as the rules compute it.
    engine::Vec2 centre(int column, int row) const;
    // Advances the runner's clock by ms and runs one updateManager.
    void tick(int64_t ms = 31);
    // The events fired since the last call, space-separated, as NAME or NAME=payload.
    std::string takeEvents();

    pellora::testing::BoardScene* game() const { return _game.get(); }
    Mode mode() const { return _mode; }
    pellora::EggMatrixManager* rules() const { return _game->rules(); }

private:
    std::unique_ptr<pellora::testing::GameRunner> _runner;
    Mode _mode = Mode::Level;
    engine::RefPtr<engine::Scene> _scene;
    engine::RefPtr<pellora::testing::BoardScene> _game;
    std::unique_ptr<pellora::testing::GameEventLog> _events;
};

} // namespace boardtest
