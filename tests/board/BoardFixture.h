// A game scene stand-in with an empty board of either mode, and a fixture that makes it the
// current scene on the headless runner (manual clock) and records the game events in the order
// they are fired.
#pragma once

#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/MainGame.h"
#include "Classes/services/AudioIds.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "testing/GameRunner.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class EventListenerCustom;
} // namespace engine

namespace boardtest {

enum class Mode { Level, Endless };

// The board of a game scene without its layout: "boardItems" under a scene at the origin, the
// board rectangle at x = 40, y = 100 with the game's size formula, and the egg positions of
// the mode's layout.
class TestBoard : public pellora::MainGame {
public:
    static TestBoard* create(Mode mode);

    void hookEggMatrixtoLevel() override {}
    void resetLevel(int) override {}
    int getModeType() override { return _mode == Mode::Level ? 0 : 1; }
    void fixTopPositionBar() override {}
    int getLastRowIndex() override { return lastRowIndex; }
    engine::Vec2 getEggPosition(int column, int row) override;

    // An egg of the kind in the cell at its layout position, counted by the board model.
    pellora::EggSprite* put(int column, int row, int kind);
    // Several eggs of one kind.
    void put(std::initializer_list<std::pair<int, int>> cells, int kind);
    void setLastRowIndex(int index) { lastRowIndex = index; }
    engine::Node* board() const { return boardItems; }
    pellora::EggMatrixManager* rules() const { return matrixManager.get(); }
    size_t storedColumns() const { return eggGrid.size(); }
    // Binds the layout member "coverTop".
    void bindCoverTop(engine::LayerColor* cover) { coverTop = cover; }
    // One row as the board lab prints it: a kind digit, "." for empty, "_" for column 0 of a
    // short row.
    std::string rowText(int row);

private:
    explicit TestBoard(Mode mode) : _mode(mode) {}
    bool initBoard();

    Mode _mode;
};

// A kind per cell such that neighbouring cells always differ: eggs laid out with it never form
// a group, so shots can be counted without clearing anything.
inline int noGroupKind(int column, int row) {
    return (column + 4 * (row % 2) + 2 * (row / 2)) % 8;
}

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

    TestBoard* game() const { return _game.get(); }
    Mode mode() const { return _mode; }
    pellora::EggMatrixManager* rules() const { return _game->rules(); }

private:
    std::unique_ptr<pellora::testing::GameRunner> _runner;
    Mode _mode = Mode::Level;
    engine::RefPtr<engine::Scene> _scene;
    engine::RefPtr<TestBoard> _game;
    std::vector<engine::EventListenerCustom*> _listeners;
    std::vector<std::string> _events;
};

} // namespace boardtest
