// Egg kinds: the eight codes 0–7 carried by eggs and level grids, and the code of an empty cell.
#pragma once

#include "Classes/level/LevelGrid.h"

#include <cstdint>

namespace pellora {

// Kinds run from 0 to kEggKindCount − 1.
constexpr int kEggKindCount = 8;
// kEmptyCell (255, Classes/level/LevelGrid.h) marks an empty cell in level grids; the board
// rules skip any egg carrying it.

constexpr bool isEggKind(int kind) {
    return kind >= 0 && kind < kEggKindCount;
}

} // namespace pellora
