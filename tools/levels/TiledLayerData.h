// The tile ids of a Tiled layer's <data> element in every encoding Tiled saves: XML <tile>
// elements, CSV, and base64 either uncompressed or compressed with zlib, gzip or zstd.
// The game's own map reader accepts base64 with zlib only; designers' files go through here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace leveltools {

struct LayerData {
    std::vector<uint32_t> gids; // row-major, flip bits kept as Tiled wrote them
    std::string error;          // what was wrong; empty on success

    bool ok() const { return error.empty(); }
};

// Reads exactly tileCount ids from the <data> element; fewer, more or undecodable data is an
// error naming the encoding and what went wrong.
LayerData readLayerData(const tinyxml2::XMLElement& data, size_t tileCount);

} // namespace leveltools
