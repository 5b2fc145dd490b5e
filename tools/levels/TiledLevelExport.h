// A level written for Tiled: a hexagonal map laid out like the game's board (tiles of the
// medium art, rows 52 pixels apart for the board's 25.98-point rows at scale 2, odd rows
// half a cell to the left) with its tileset of egg pictures beside it. The layer is base64
// of zlib, as in the built-in maps, so the game's own reader reads the file too.
#pragma once

#include "tools/levels/EggTileset.h"
#include "tools/levels/LevelDesignRules.h"

#include <string>

namespace leveltools {

// The map file's text; tilesetImage is the picture's file name relative to the map.
std::string tiledLevelText(const LevelMap& map, const EggTileset& tileset,
                           const std::string& tilesetImage);

// The tileset picture written beside a map file: "out.tmx" → "out-eggs.png".
std::string tilesetPathFor(const std::string& mapPath);

// Writes the map file and its tileset picture, each over a regular file or nothing only (both
// paths are checked first); false with the reason in error, and a new picture removed again when
// the map cannot be written.
bool exportLevel(const LevelMap& map, const std::string& mapPath, std::string& error);

} // namespace leveltools
