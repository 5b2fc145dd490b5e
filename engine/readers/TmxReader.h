// Reads Tiled TMX maps held as XML text: the map's width and height and the tile ids of
// its first layer, stored base64-encoded and zlib-compressed. Broken maps give an error
// result with a message, never a partial map.
#pragma once

#include "engine/readers/TmxMap.h"

#include <string>
#include <string_view>

namespace engine {

enum class TmxError {
    None,
    NotXml,                 // the text does not parse as XML
    NoMap,                  // no <map> root element
    BadSize,                // width or height missing, not a number, < 1 or above the cap
    NoLayer,                // no <layer> with a <data> element
    UnsupportedEncoding,    // data encoding other than base64
    UnsupportedCompression, // data compression other than zlib
    BadBase64,              // the data text is not base64
    BadZlib,                // the decoded data is not a valid zlib stream
    TruncatedZlib,          // the zlib stream stops before its end
    WrongTileCount,         // fewer or more tile ids than width × height
    BadTileId,              // a tile id with flip bits set or above the tileset
};

// A short English name of the error, for log lines and tests.
const char* tmxErrorName(TmxError error);

struct TmxResult {
    TmxMap map;
    TmxError error = TmxError::None;
    std::string message; // what was wrong, empty on success

    bool ok() const { return error == TmxError::None; }
};

class TmxReader {
public:
    // Larger maps are refused: no map the game knows comes near them, and a forged header
    // must not make the reader allocate gigabytes (columns, rows, tiles).
    static constexpr int kMaxSide = 4096;
    static constexpr int kMaxTiles = 1 << 20;
    // A tileset says how many tiles it has; every id without flip bits fits below this, so
    // a larger count reads as this one.
    static constexpr int kMaxTileCount = 0x0FFFFFFF;

    // Parses a map. A failure is logged once under the tag "tmx", naming the map by name
    // ("level 12"), and returned as an error.
    static TmxResult readString(std::string_view xml, std::string_view name = "map");
};

} // namespace engine
