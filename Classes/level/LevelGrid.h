// The grid of egg kinds a level map decodes to, and one row of the endless field.
#pragma once

#include <cstdint>
#include <vector>

namespace pellora {

// Code of an empty cell; 0 to 7 are egg kinds.
constexpr uint8_t kEmptyCell = 255;

// Columns of codes, addressed grid[column][row]; row 0 hangs from the ceiling.
using LevelGrid = std::vector<std::vector<uint8_t>>;

// The codes of one endless row, one per column.
using EndlessRow = std::vector<uint8_t>;

} // namespace pellora
