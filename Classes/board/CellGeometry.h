// The hexagonal lattice of the board: cell spacing, the egg's radius, the contact distance and
// the fixed order in which every board search visits the neighbours of a cell.
#pragma once

namespace pellora {

// √3, the constant every row height is formed from.
constexpr double kSqrt3 = 1.7320508075688772;
// Columns are 30 points apart; a short row sits half of that to the left of a long row.
constexpr int kColumnSpacing = 30;
constexpr int kHalfColumn = 15;
// Rows are 30 × √3 / 2 ≈ 25.98 points apart.
constexpr double kRowHeight = kColumnSpacing * kSqrt3 * 0.5;
// The height (points) of a board of `rows` rows: half a column above row 0's centre to half a
// column below the last row's, in single precision as the board rectangle is laid out.
constexpr float boardHeight(int rows) {
    return ((rows - 1) * static_cast<float>(kSqrt3) * 0.5f + 1.0f) * kColumnSpacing;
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
