// A Tiled map as the game uses it: its size in tiles and the tile ids of its first layer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct TmxMap {
    int width = 0;  // columns
    int height = 0; // rows
    // Tile ids of the first layer in row-major order (row 0 first, each row left to right):
    // 0 is no tile, 1 … tile count name the tiles of the tileset (its first gid is 1).
    std::vector<uint32_t> tiles;
    std::string tilesetName;
    int tileCount = 0; // tiles in the tileset, 0 when the map does not say

    uint32_t tileAt(int column, int row) const {
        return tiles[static_cast<size_t>(row) * static_cast<size_t>(width) +
                     static_cast<size_t>(column)];
    }
};

} // namespace engine
