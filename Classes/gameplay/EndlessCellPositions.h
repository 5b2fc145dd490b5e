// The centres of the Endless board's cells in "boardItems"' space, for rows 0–28 (the 18 rows
// of the board and ten more below, where eggs stand before the game-over test ends the game).
// Every new row flips the stagger of all rows, so there are two tables: A while the last row
// index is even (even rows start at column 0), B while it is odd (odd rows start at column 0).
// A scene builds its own tables from its board rectangle, so a scene laid out at another width
// (the desktop window can be resized between games) puts its eggs on its own walls.
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

#include <array>

namespace pellora {

class EndlessCellPositions {
public:
    static constexpr int kRowCount = 29;
    static constexpr int kColumnCount = 8;

    // Empty tables: every cell reads (0, 0).
    EndlessCellPositions() = default;
    // Tables for a board whose rectangle (world points) is boardRect. A row that starts at
    // column 0 holds 8 cells at x = boardRect x + 15 + 30 × column; the others hold columns
    // 1–7 at x = boardRect x + 30 × column. Row r's y is boardRect's top − 15 − r × 15·√3,
    // taken in double precision and stored in single.
    explicit EndlessCellPositions(const engine::Rect& boardRect);

    // The cell's centre in the table of lastRowIndex's parity; (0, 0) for a cell that neither
    // table holds (a column outside its row, a row outside 0–28).
    engine::Vec2 at(int column, int row, int lastRowIndex) const;

    // The rectangle the tables were built from.
    const engine::Rect& getBoardRect() const { return _boardRect; }

private:
    struct Cell {
        engine::Vec2 position;
        bool present = false;
    };
    using Table = std::array<std::array<Cell, kColumnCount>, kRowCount>;

    engine::Rect _boardRect;
    // [0] table A (last row index even), [1] table B (odd).
    std::array<Table, 2> _tables{};
};

} // namespace pellora
