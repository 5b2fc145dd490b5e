// Decodes a level map (TMX text) into a grid of egg kinds for a board of a given height.
#pragma once

#include "Classes/level/LevelGrid.h"

#include <optional>
#include <string_view>

namespace pellora {

// As many columns as the map is wide, rowCount codes in each: tile id − 1 for the map's
// rows (id 0 gives 255, empty), 255 below them. A map taller than the board keeps only the
// rows that fit (logged once), so no map can write outside the grid. A broken map gives
// nothing; the reader has logged why, under the given name ("level 12").
std::optional<LevelGrid> decodeLevelMap(std::string_view text, int rowCount, std::string_view name);

} // namespace pellora
