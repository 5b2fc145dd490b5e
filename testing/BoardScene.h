// The game scene's board without its layout, thrower or touches: the real cell store and board
// model of either mode on an empty board, for the board tests, the board lab and the benchmarks.
// Level mode lays out built-in levels the way the Level scene does; Endless mode places cells
// the way the Endless scene's position tables do, for a last row index the caller sets.
#pragma once

#include "Classes/gameplay/MainGame.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace engine {
class LayerColor;
class Node;
} // namespace engine

namespace pellora::testing {

enum class BoardMode { Level, Endless };

class BoardScene : public MainGame {
public:
    static constexpr int kColumns = 8;
    static constexpr int kLevelRows = 12;
    static constexpr int kEndlessRows = 18;

    // A board of 12 × 8 (Level) or 18 × 8 (Endless) cells: rectangle x = 40, y = 100, width
    // 240, the height of the rows (boardHeight), "boardItems" at the origin. It becomes the
    // current game scene; the caller adds it to an engine scene.
    static BoardScene* create(BoardMode mode);

    // Level mode: lays out levelGrid row by row, as the Level scene does.
    void hookEggMatrixtoLevel() override;
    // Level mode: the board model reset and built-in level `level` laid out.
    void resetLevel(int level) override;
    int getModeType() override { return _mode == BoardMode::Level ? 0 : 1; }
    void fixTopPositionBar() override {}
    int getLastRowIndex() override { return lastRowIndex; }
    // Endless mode: the cell's position in "boardItems" for rows 0 to 28 (the Endless scene's
    // tables cover the row count + 10); (0, 0) for any other cell.
    engine::Vec2 getEggPosition(int column, int row) override;

    BoardMode mode() const { return _mode; }
    void setLastRowIndex(int index) { lastRowIndex = index; }
    // The parent of the board's eggs.
    engine::Node* board() const { return boardItems; }
    EggMatrixManager* rules() const { return matrixManager.get(); }
    // 1 when row's column 0 is not a cell (a short row), else 0.
    int firstColumn(int row) const { return (row + lastRowIndex) % 2; }
    // Where the mode lays out an egg of the cell, in "boardItems"' space.
    engine::Vec2 cellCentre(int column, int row);

    // An egg of the kind in the cell at the mode's position for it, counted by the board model.
    EggSprite* put(int column, int row, int kind);
    // Several eggs of one kind.
    void put(std::initializer_list<std::pair<int, int>> cells, int kind);

    // A cell as the board lab prints it (testing/BoardText.h).
    char cellSymbol(int column, int row);
    // The symbols of one row, column 0 first.
    std::string rowText(int row);
    // How many columns the cell store has entries for.
    size_t storedColumns() const { return eggGrid.size(); }
    // Binds the layout member "coverTop".
    void bindCoverTop(engine::LayerColor* cover) { coverTop = cover; }

private:
    explicit BoardScene(BoardMode mode) : _mode(mode) {}
    bool initBoard();

    BoardMode _mode;
};

// A kind per cell such that neighbouring cells always differ: eggs laid out with it never form
// a group, so shots can be counted without clearing anything.
inline int noGroupKind(int column, int row) {
    return (column + 4 * (row % 2) + 2 * (row / 2)) % 8;
}

} // namespace pellora::testing
