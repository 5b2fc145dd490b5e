// The grid of egg kinds a level map decodes to, and one row of the endless field.
#pragma once

#include <cstdint>
#include <vector>

namespace pellora {

// Code of an empty cell; 0 to 7 are egg kinds.
constexpr uint8_t kEmptyCell = 255;

// The grid code of a map's tile id: id 0 (no tile) wraps round to 255, ids 1–8 become
// kinds 0–7 (the tileset's first id is 1).
inline uint8_t codeOfTile(uint32_t tileId) {
    return static_cast<uint8_t>(tileId - 1);
}

// Columns of codes, addressed grid[column][row]; row 0 hangs from the ceiling.
using LevelGrid = std::vector<std::vector<uint8_t>>;

// The codes of one endless row, one per column.
using EndlessRow = std::vector<uint8_t>;

} // namespace pellora
