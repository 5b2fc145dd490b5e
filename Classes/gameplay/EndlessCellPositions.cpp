/*
 * Works out both stagger tables once, in the constructor, so that a lookup is only a range check
 * and an array read.
 */
#include "Classes/gameplay/EndlessCellPositions.h"

#include "Classes/board/CellGeometry.h"

namespace pellora {

EndlessCellPositions::EndlessCellPositions(const engine::Rect& boardRect) : _boardRect(boardRect) {
    const double rowZeroY = static_cast<double>(boardRect.origin.y) +
                            static_cast<double>(boardRect.size.height) - kHalfColumn;
    for (int parity = 0; parity < 2; ++parity) {
        for (int row = 0; row < kRowCount; ++row) {
            // In table A the even rows are the long ones, in table B the odd rows.
            const int rowParity = (row + parity) % 2;
            // Short rows skip column 0, which stays not present: for parity 1, row 0 has rowParity
            // 1 and fills columns 1–7.
            for (int column = rowParity; column < kColumnCount; ++column) {
                _tables[parity][row][column] = {
                    cellCentre(column, row, rowParity, boardRect.origin.x, rowZeroY), true};
            }
        }
    }
}

engine::Vec2 EndlessCellPositions::at(int column, int row, int lastRowIndex) const {
    if (column < 0 || column >= kColumnCount || row < 0 || row >= kRowCount) {
        return {0.0f, 0.0f};
    }
    // The bit test gives 0 or 1 for negative indices too: −1 picks table 1, where −1 % 2 would
    // give −1.
    const Cell& cell = _tables[lastRowIndex & 1][row][column];
    return cell.present ? cell.position : engine::Vec2(0.0f, 0.0f);
}

} // namespace pellora
