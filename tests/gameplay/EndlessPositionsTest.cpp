// The Endless board's cell tables: both staggers, the cells outside them, and two board widths.
#include "Classes/gameplay/EndlessCellPositions.h"

#include <gtest/gtest.h>

namespace {

using pellora::EndlessCellPositions;

// Board rectangles of an Endless scene: 240 × 471.67 over the line at y 130 (fixed height,
// design width 270 and 360).
const engine::Rect kNarrow(15.0f, 130.0f, 240.0f, 471.66998f);
// Both boards are 240 wide and centred in the design width: (270 - 240) / 2 = 15 and (360 - 240) /
// 2 = 60. Only x can differ between them, by 45.
const engine::Rect kWide(60.0f, 130.0f, 240.0f, 471.66998f);

TEST(EndlessPositions, Tables) {
    struct Case {
        const engine::Rect* board;
        int column, row, lastRowIndex;
        float x, y;
        const char* why;
    };
    // Centre height of row 0, half a 30-point cell below the board's upper edge: 586.67. Each
    // further row lies 15 × √3 = 25.98 lower.
    const float top = 130.0f + 471.66998f - 15.0f;
    // A row is short when row + lastRowIndex is odd. Long rows put column c at left + 15 + 30c,
    // short ones at left + 30c with column 0 unused: row 5 with L = 4 is short, so column 7 on the
    // wide board is at 60 + 210 = 270. Cells outside the tables are expected at (0, 0).
    const Case cases[] = {
        {&kNarrow, 0, 0, 0, 30.0f, top, "L even: row 0 starts at column 0, 15 in"},
        {&kNarrow, 7, 0, 0, 240.0f, top, "L even: last cell of a long row"},
        {&kNarrow, 1, 1, 0, 45.0f, top - 25.980762f, "L even: odd rows start at column 1"},
        {&kNarrow, 1, 0, 13, 45.0f, top, "L odd: row 0 is short, column 1 at the edge + 30"},
        {&kNarrow, 0, 1, 13, 30.0f, top - 25.980762f, "L odd: row 1 is long"},
        {&kNarrow, 3, 28, 1, 105.0f, static_cast<float>(top - 28 * 15.0 * 1.7320508075688772),
         "row 28, the last one held"},
        {&kWide, 0, 0, 0, 75.0f, top, "360 wide: 45 points further right"},
        {&kWide, 7, 5, 4, 270.0f, static_cast<float>(top - 5 * 15.0 * 1.7320508075688772),
         "360 wide, short row"},
        {&kNarrow, 0, 1, 0, 0.0f, 0.0f, "column 0 of a short row"},
        {&kNarrow, 0, 0, 13, 0.0f, 0.0f, "column 0 of row 0 while L is odd"},
        {&kNarrow, 8, 0, 0, 0.0f, 0.0f, "column past the board"},
        {&kNarrow, 2, 29, 0, 0.0f, 0.0f, "row below the tables"},
        {&kNarrow, 2, -1, 0, 0.0f, 0.0f, "row above the top"},
    };
    for (const Case& c : cases) {
        const EndlessCellPositions tables(*c.board);
        const engine::Vec2 at = tables.at(c.column, c.row, c.lastRowIndex);
        EXPECT_FLOAT_EQ(at.x, c.x) << c.why;
        EXPECT_FLOAT_EQ(at.y, c.y) << c.why;
    }
}

} // namespace
