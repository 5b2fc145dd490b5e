// A map file saved by Tiled, read as far as a level needs: its size, the
// tileset its first tile layer draws from, and that layer's tile ids in any encoding.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace leveltools {

struct TiledMapFile {
    int width = 0;  // columns
    int height = 0; // rows
    // The gids of the first tile layer, row-major, flip flags included.
    std::vector<uint32_t> gids;
    // The tileset the game's ids count from: the one with the lowest firstgid.
    uint32_t firstGid = 1;
    int tilesetTileCount = 0;
    std::string error; // why the file cannot be read; empty on success

    bool ok() const { return error.empty(); }
};

// Reads a map from its XML text. baseFolder is where an external tileset (.tsx) named by a
// relative path is looked for.
TiledMapFile readTiledMap(const std::string& xml, const std::string& baseFolder);
// Reads the map file at path.
TiledMapFile readTiledMapFile(const std::string& path);

} // namespace leveltools
