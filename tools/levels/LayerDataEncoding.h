// Tile ids as the game's maps store them: four bytes each, little-endian, compressed with
// zlib at its default level 6 (so one grid always gives one text) and written in base64.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace leveltools {

std::string encodeLayerData(const std::vector<uint32_t>& ids);

} // namespace leveltools
