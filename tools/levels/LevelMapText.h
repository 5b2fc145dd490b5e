// The one-line map text of a level as the built-in level table holds it (what
// `pellora-levels tmx N` prints): the hexagonal header of the table's maps with the tileset
// "tileset.png" of 8 tiles, and the tile layer in base64 of zlib.
#pragma once

#include "tools/levels/LevelDesignRules.h"

#include <string>

namespace leveltools {

std::string levelMapText(const LevelMap& map);

} // namespace leveltools
