// The hexagonal lattice of the board: cell spacing, where each cell's centre lies, the egg's
// radius, the contact distance and the fixed order in which every board search visits the
// neighbours of a cell.
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace pellora {

// √3, the constant every row height is formed from.
constexpr double kSqrt3 = 1.7320508075688772;
// Columns are 30 points apart; a short row sits half of that to the left of a long row.
constexpr int kColumnSpacing = 30;
constexpr int kHalfColumn = 15;
// Rows are 30 × √3 / 2 ≈ 25.98 points apart; moves of a whole row (the ceiling, the Endless
// field) count it in single precision (25.980762).
constexpr double kRowHeight = kColumnSpacing * kSqrt3 * 0.5;
constexpr float kRowHeightSingle = static_cast<float>(kRowHeight);
// The size (points) of a board of `columns` × `rows` cells: a column's width per column, and
// from half a column above row 0's centre to half a column below the last row's, in single
// precision as the board rectangle is laid out.
constexpr float boardWidth(int columns) {
    return static_cast<float>(columns) * kColumnSpacing;
}
constexpr float boardHeight(int rows) {
    return ((rows - 1) * static_cast<float>(kSqrt3) * 0.5f + 1.0f) * kColumnSpacing;
}
// The y of row 0's centre on a board laid out from board: half a column below its top edge, in
// single precision (the Endless tables take it in double; see EndlessCellPositions).
constexpr float rowZeroCentreY(const engine::Rect& board) {
    return board.getMaxY() - kHalfColumn;
}
// The y of row r's centre: r row heights below row 0's centre at rowZeroY, formed in double
// precision and rounded once.
constexpr float rowCentreY(double rowZeroY, int row) {
    return static_cast<float>(rowZeroY - row * kColumnSpacing * kSqrt3 * 0.5);
}
// The centre of cell (column, row) on a board whose left edge lies at x = left and whose row 0
// has its centre at y = rowZeroY: a long row (parity 0) starts half a column right of the left
// edge (8 cells), a short row (parity 1) at the edge (7 cells, columns 1–7). Every layout of
// eggs goes through here: the game's modes, the board tests' stand-in, the board lab and the
// bot.
inline engine::Vec2 cellCentre(int column, int row, int parity, float left, double rowZeroY) {
    const float x = static_cast<float>(kHalfColumn * (1 - parity)) + left +
                    static_cast<float>(kColumnSpacing * column);
    return {x, rowCentreY(rowZeroY, row)};
}
// Eggs are discs of this radius (points): the wall margin of a flight.
constexpr float kEggRadius = 15.0f;
// Two eggs touch when their centres are closer than 15·√3 ≈ 25.98 points (squared, points²).
constexpr float kContactDistanceSquared = 675.0f;

// A neighbour as an offset from the cell (Δcolumn, Δrow).
struct CellOffset {
    int column;
    int row;
};

constexpr int kNeighbourCount = 7;

// The order decides placement ties and the discovery order of the searches; the seventh entry
// is the cell itself. A long row is a row of even parity.
constexpr CellOffset kLongRowNeighbours[kNeighbourCount] = {{0, -1}, {+1, -1}, {+1, 0}, {+1, +1},
                                                            {0, +1}, {-1, 0},  {0, 0}};
constexpr CellOffset kShortRowNeighbours[kNeighbourCount] = {{-1, -1}, {0, -1}, {+1, 0}, {0, +1},
                                                             {-1, +1}, {-1, 0}, {0, 0}};

// parity is (row + last row index) mod 2 with the sign of the dividend; any non-zero value
// names a short row.
constexpr const CellOffset* neighbourOrder(int parity) {
    return parity == 0 ? kLongRowNeighbours : kShortRowNeighbours;
}

} // namespace pellora
