// Builds TMX map text for the reader's tests: a header like the built-in maps' and layer
// data encoded the way the map editor writes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tmxtest {

// Little-endian 32-bit tile ids, as the layer stores them.
std::string tileBytes(const std::vector<uint32_t>& ids);
std::string zlibCompress(const std::string& bytes);
std::string base64Encode(const std::string& bytes);

// A whole map; data is the text inside <data>, attributes the ones of <data>.
std::string mapText(int width, int height, const std::string& data,
                    const std::string& dataAttributes = R"(encoding="base64" compression="zlib")",
                    const std::string& tilesetAttributes = R"( tilecount="8" columns="4")");

// The data text of the given ids, with the editor's white space around it.
std::string layerData(const std::vector<uint32_t>& ids);

} // namespace tmxtest
