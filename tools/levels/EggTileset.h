// The tileset picture of a level map: the eight egg pictures of this edition, cut out of the
// game's atlas at the medium size, kinds 0-3 in the top row and 4-7 below, so that tile id
// k + 1 is kind k.
#pragma once

#include <string>

namespace leveltools {

constexpr int kTilesetColumns = 4;
constexpr int kTilesetScale = 2; // the medium art: a 30-point egg is 60 pixels

struct EggTileset {
    int tileWidth = 0; // pixels
    int tileHeight = 0;
    int imageWidth = 0;
    int imageHeight = 0;
    std::string error; // why no picture was written; empty on success

    bool ok() const { return error.empty(); }
};

// Writes the picture as a PNG file.
EggTileset writeEggTileset(const std::string& pngPath);

} // namespace leveltools
