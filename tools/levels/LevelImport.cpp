#include "tools/levels/LevelImport.h"

#include "tools/levels/TiledMapFile.h"

#include <algorithm>

namespace leveltools {

namespace {

// Tiled keeps flips and turns in the top four bits of a gid (the fourth: a hexagonal turn
// by 120°); the game draws every egg upright.
constexpr uint32_t kTransformBits = 0xF0000000u;

LevelImport fromFile(const TiledMapFile& file) {
    LevelImport result;
    if (!file.ok()) {
        result.error = file.error;
        return result;
    }
    result.map.width = file.width;
    result.map.height = file.height;
    result.map.ids.assign(file.gids.size(), 0);
    std::vector<DesignFault> tileFaults;
    for (size_t i = 0; i < file.gids.size(); ++i) {
        const uint32_t gid = file.gids[i];
        const int row = static_cast<int>(i) / file.width;
        const int column = static_cast<int>(i) % file.width;
        if (gid == 0) {
            continue;
        }
        if (gid & kTransformBits) {
            tileFaults.push_back({row, column, "a flipped or turned tile"});
        } else if (gid < file.firstGid ||
                   gid - file.firstGid >= static_cast<uint32_t>(file.tilesetTileCount)) {
            tileFaults.push_back({row, column,
                                  "gid " + std::to_string(gid) + " is outside the tileset (" +
                                      std::to_string(file.tilesetTileCount) + " tiles from gid " +
                                      std::to_string(file.firstGid) + ")"});
        } else {
            result.map.ids[i] = gid - file.firstGid + 1;
        }
    }
    result.faults = checkLevelDesign(result.map);
    if (file.width != kLevelColumns || file.height != kLevelMapRows) {
        return result; // the size is the one fault worth telling
    }
    // Every fault in cell order, the faults of the whole map first.
    result.faults.insert(result.faults.end(), tileFaults.begin(), tileFaults.end());
    std::stable_sort(result.faults.begin(), result.faults.end(),
                     [](const DesignFault& a, const DesignFault& b) {
                         return a.row != b.row ? a.row < b.row : a.column < b.column;
                     });
    return result;
}

} // namespace

LevelImport importLevel(const std::string& path) {
    return fromFile(readTiledMapFile(path));
}

LevelImport importLevelText(const std::string& xml, const std::string& baseFolder) {
    return fromFile(readTiledMap(xml, baseFolder));
}

} // namespace leveltools
