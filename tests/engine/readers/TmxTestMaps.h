// Builds TMX map text for tests: a header like the built-in maps' and layer data encoded
// the way the map editor writes it (header-only, shared by the engine and level tests).
#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <zlib.h>

namespace tmxtest {

// Little-endian 32-bit tile ids, as the layer stores them.
inline std::string tileBytes(const std::vector<uint32_t>& ids) {
    std::string bytes;
    for (uint32_t id : ids) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<char>((id >> shift) & 0xFF));
        }
    }
    return bytes;
}

inline std::string zlibCompress(const std::string& bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size,
             reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()));
    out.resize(size);
    return out;
}

inline std::string base64Encode(const std::string& bytes) {
    static const char* alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t v = static_cast<uint8_t>(bytes[i]) << 16 |
                           static_cast<uint8_t>(bytes[i + 1]) << 8 |
                           static_cast<uint8_t>(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6) {
            out.push_back(alphabet[(v >> shift) & 63]);
        }
    }
    if (i + 1 == bytes.size()) {
        const uint32_t v = static_cast<uint8_t>(bytes[i]) << 16;
        out += {alphabet[(v >> 18) & 63], alphabet[(v >> 12) & 63], '=', '='};
    } else if (i + 2 == bytes.size()) {
        const uint32_t v = static_cast<uint8_t>(bytes[i]) << 16 | static_cast<uint8_t>(bytes[i + 1])
                                                                      << 8;
        out += {alphabet[(v >> 18) & 63], alphabet[(v >> 12) & 63], alphabet[(v >> 6) & 63], '='};
    }
    return out;
}

// A whole map; data is the text inside <data>, attributes the ones of <data>.
inline std::string
mapText(int width, int height, const std::string& data,
        const std::string& dataAttributes = R"(encoding="base64" compression="zlib")",
        const std::string& tilesetAttributes = R"( tilecount="8" columns="4")") {
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    return R"(<?xml version="1.0" encoding="UTF-8"?><map version="1.0" orientation="hexagonal" )"
           R"(renderorder="right-down" width=")" +
           w + R"(" height=")" + h +
           R"(" tilewidth="66" tileheight="66" hexsidelength="38" staggeraxis="y" )"
           R"(staggerindex="even" nextobjectid="1"><tileset firstgid="1" name="tileset" )"
           R"(tilewidth="66" tileheight="66")" +
           tilesetAttributes +
           R"(><image source="tileset.png" width="264" height="132"/></tileset>)"
           R"(<layer name="Tile Layer 1" width=")" +
           w + R"(" height=")" + h + R"("><data )" + dataAttributes + ">" + data +
           "</data></layer></map>";
}

// The data text of the given ids, with the editor's white space around it.
inline std::string layerData(const std::vector<uint32_t>& ids) {
    return "\n   " + base64Encode(zlibCompress(tileBytes(ids))) + "\n  ";
}

} // namespace tmxtest
