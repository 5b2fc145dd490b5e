// Reading a level back from a map a designer saved in Tiled: the tile ids as the game reads
// them (counted from the tileset's first tile), checked by the level design rules.
#pragma once

#include "tools/levels/LevelDesignRules.h"

#include <string>
#include <vector>

namespace leveltools {

struct LevelImport {
    std::string error; // the file cannot be read as a map (then nothing else is set)
    LevelMap map;      // the ids as the game reads them; cells with a bad gid hold 0
    std::vector<DesignFault> faults;

    bool ok() const { return error.empty() && faults.empty(); }
};

LevelImport importLevel(const std::string& path);
// The same for map text, with external tilesets looked for in baseFolder.
LevelImport importLevelText(const std::string& xml, const std::string& baseFolder);

} // namespace leveltools
