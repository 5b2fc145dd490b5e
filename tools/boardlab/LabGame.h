// The board lab's game scene: the real cell store and board model of either mode on an empty
// board, without the layout, thrower or touches. Level mode lays out built-in levels the way
// the Level scene does; Endless mode places cells the way the Endless scene's position tables
// do, for a last row index the lab sets.
#pragma once

#include "Classes/gameplay/MainGame.h"

namespace boardlab {

enum class LabMode { Level, Endless };

class LabGame : public pellora::MainGame {
public:
    // A board of 12 × 8 (Level) or 18 × 8 (Endless) cells, rectangle x = 40, y = 100, width
    // 240, height by the game's formula, "boardItems" at the origin; it becomes the current
    // game scene.
    static LabGame* create(LabMode mode);

    // Level mode: lays out levelGrid row by row, as the Level scene does.
    void hookEggMatrixtoLevel() override;
    // Level mode: the board model reset and built-in level `level` laid out.
    void resetLevel(int level) override;
    int getModeType() override { return _mode == LabMode::Level ? 0 : 1; }
    void fixTopPositionBar() override {}
    int getLastRowIndex() override { return lastRowIndex; }
    // Endless mode: the cell's position in "boardItems" for rows 0–28; (0, 0) elsewhere.
    engine::Vec2 getEggPosition(int column, int row) override;

    LabMode getMode() const { return _mode; }
    void setLastRowIndex(int index) { lastRowIndex = index; }
    engine::Node* getBoardItems() const { return boardItems; }
    // 1 when row's column 0 is not a cell (a short row), else 0.
    int firstColumn(int row) const { return (row + lastRowIndex) % 2; }
    // An egg of the kind in an empty cell, at the mode's position for it, counted.
    pellora::EggSprite* putEgg(int column, int row, int kind);

private:
    explicit LabGame(LabMode mode) : _mode(mode) {}
    bool initLab();

    LabMode _mode;
};

} // namespace boardlab
