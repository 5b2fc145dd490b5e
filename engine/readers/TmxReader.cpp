/*
 * Reads a map in stages that each build on the one before: parse the XML, check the size, note the
 * tileset, find the layer data, decode its base64, inflate it and check the tile ids. The map size
 * fixes how many bytes the inflated layer must have, and the tileset's count bounds the ids. A
 * stage that fails returns through a local Failure object, which logs and builds a fresh result,
 * so the partly filled map is dropped.
 */
#include "engine/readers/TmxReader.h"

#include "engine/base/Log.h"
#include "engine/readers/Base64.h"
#include "engine/readers/ZlibInflate.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <tinyxml2.h>

namespace engine {
namespace {

// Tiled keeps the horizontal, vertical and diagonal flip flags (and the hexagonal 120°
// rotation) in the top four bits of a tile id.
constexpr uint32_t kFlipBits = 0xF0000000u;

// Builds the error result of one map and writes its one log line.
class Failure {
public:
    // Only a view of the name is kept, so its characters must outlive this object.
    explicit Failure(std::string_view name) : _name(name) {}

    TmxResult operator()(TmxError error, std::string message) const {
        TmxResult result;
        result.error = error;
        result.message = std::move(message);
        // A string_view need not end in a null character, so the length is passed along with the
        // pointer.
        logError("tmx", "cannot read %.*s: %s (%s)", static_cast<int>(_name.size()), _name.data(),
                 result.message.c_str(), tmxErrorName(error));
        return result;
    }

private:
    std::string_view _name;
};

// A missing or non-numeric attribute fails the query. The value may already be overwritten when
// the range check fails, so callers must not use it after false.
bool readSide(const tinyxml2::XMLElement& element, const char* name, int& value) {
    return element.QueryIntAttribute(name, &value) == tinyxml2::XML_SUCCESS && value >= 1 &&
           value <= TmxReader::kMaxSide;
}

// A missing attribute counts as a mismatch.
bool attributeIs(const tinyxml2::XMLElement& element, const char* name, const char* expected) {
    const char* value = element.Attribute(name);
    return value != nullptr && std::strcmp(value, expected) == 0;
}

// The tileset's size from its tilecount, or else from its image and tile size; 0 when
// neither says (then only the flip bits are checked). Counted in 64 bits: a forged image of
// 2^31 × 2^31 pixels holds more tiles than an int, and no more than kMaxTileCount are told
// apart anyway.
int tileCountOf(const tinyxml2::XMLElement* tileset) {
    if (tileset == nullptr) {
        return 0;
    }
    int count = 0;
    if (tileset->QueryIntAttribute("tilecount", &count) == tinyxml2::XML_SUCCESS) {
        // A negative count becomes 0, which switches off the upper bound on tile ids.
        return std::clamp(count, 0, TmxReader::kMaxTileCount);
    }
    const tinyxml2::XMLElement* image = tileset->FirstChildElement("image");
    int tileWidth = 0, tileHeight = 0, imageWidth = 0, imageHeight = 0;
    if (image == nullptr ||
        tileset->QueryIntAttribute("tilewidth", &tileWidth) != tinyxml2::XML_SUCCESS ||
        tileset->QueryIntAttribute("tileheight", &tileHeight) != tinyxml2::XML_SUCCESS ||
        image->QueryIntAttribute("width", &imageWidth) != tinyxml2::XML_SUCCESS ||
        image->QueryIntAttribute("height", &imageHeight) != tinyxml2::XML_SUCCESS ||
        tileWidth <= 0 || tileHeight <= 0 || imageWidth <= 0 || imageHeight <= 0) {
        return 0;
    }
    // Each division drops a partial tile at the edge: a 100 × 64 image with 32 × 32 tiles gives 3
    // × 2 = 6.
    const int64_t tiles = static_cast<int64_t>(imageWidth / tileWidth) * (imageHeight / tileHeight);
    return static_cast<int>(std::min<int64_t>(tiles, TmxReader::kMaxTileCount));
}

} // namespace

// Without a default case a compiler can warn when a new enumerator has no name here; the last
// return serves values outside the enumeration.
const char* tmxErrorName(TmxError error) {
    switch (error) {
    case TmxError::None:
        return "no error";
    case TmxError::NotXml:
        return "not XML";
    case TmxError::NoMap:
        return "no map element";
    case TmxError::BadSize:
        return "bad map size";
    case TmxError::NoLayer:
        return "no layer data";
    case TmxError::UnsupportedEncoding:
        return "unsupported encoding";
    case TmxError::UnsupportedCompression:
        return "unsupported compression";
    case TmxError::BadBase64:
        return "broken base64";
    case TmxError::BadZlib:
        return "broken zlib stream";
    case TmxError::TruncatedZlib:
        return "truncated zlib stream";
    case TmxError::WrongTileCount:
        return "wrong number of tiles";
    case TmxError::BadTileId:
        return "bad tile id";
    }
    return "unknown error";
}

TmxResult TmxReader::readString(std::string_view xml, std::string_view name) {
    const Failure failure(name);
    tinyxml2::XMLDocument document;
    // The length is passed, so the text needs no terminating null. The document owns every element
    // and string pointer used below, which is why the tileset name is copied into the map.
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        return failure(TmxError::NotXml, document.ErrorStr() ? document.ErrorStr() : "parse error");
    }
    const tinyxml2::XMLElement* mapElement = document.RootElement();
    if (mapElement == nullptr || std::strcmp(mapElement->Name(), "map") != 0) {
        return failure(TmxError::NoMap, "the root element is not <map>");
    }
    TmxResult result;
    TmxMap& map = result.map;
    // The side limit alone is not enough: 4096 × 4096 is 16,777,216 tiles, while kMaxTiles is
    // 1,048,576. The product is reached only once both sides have been read and checked.
    if (!readSide(*mapElement, "width", map.width) ||
        !readSide(*mapElement, "height", map.height) ||
        static_cast<long long>(map.width) * map.height > kMaxTiles) {
        return failure(TmxError::BadSize, "width and height must be 1 to " +
                                              std::to_string(kMaxSide) + " and at most " +
                                              std::to_string(kMaxTiles) + " tiles");
    }
    const tinyxml2::XMLElement* tileset = mapElement->FirstChildElement("tileset");
    if (tileset != nullptr && tileset->Attribute("name") != nullptr) {
        map.tilesetName = tileset->Attribute("name");
    }
    // Must be set before the tile loop, which compares each id with it.
    map.tileCount = tileCountOf(tileset);

    const tinyxml2::XMLElement* layer = mapElement->FirstChildElement("layer");
    // Only the first layer is looked at; if it has no data element, later layers are not tried.
    const tinyxml2::XMLElement* data = layer ? layer->FirstChildElement("data") : nullptr;
    if (data == nullptr) {
        return failure(TmxError::NoLayer, "no <layer> with <data>");
    }
    if (!attributeIs(*data, "encoding", "base64")) {
        // Tiles written as plain XML elements have no encoding attribute, hence "xml" in the
        // message.
        const char* encoding = data->Attribute("encoding");
        return failure(TmxError::UnsupportedEncoding,
                       std::string("encoding '") + (encoding ? encoding : "xml") + "'");
    }
    if (!attributeIs(*data, "compression", "zlib")) {
        const char* compression = data->Attribute("compression");
        return failure(TmxError::UnsupportedCompression,
                       std::string("compression '") + (compression ? compression : "none") + "'");
    }
    const char* text = data->GetText();
    std::vector<uint8_t> compressed;
    // GetText gives null for an element without text. That decodes to zero bytes without error and
    // is then refused by the inflate step.
    if (!decodeBase64(text ? text : "", compressed)) {
        return failure(TmxError::BadBase64, "the layer data is not base64");
    }
    const size_t tileCount = static_cast<size_t>(map.width) * static_cast<size_t>(map.height);
    std::vector<uint8_t> bytes;
    // Each id takes four bytes, so a 10 × 5 map expects exactly 200. Only Ok leaves the switch
    // without returning, so the loop below can index bytes without further checks.
    switch (inflateZlib(compressed, tileCount * 4, bytes)) {
    case InflateResult::Ok:
        break;
    case InflateResult::Broken:
        return failure(TmxError::BadZlib, "the layer data is not a valid zlib stream");
    case InflateResult::Truncated:
        return failure(TmxError::TruncatedZlib, "the layer's zlib stream is cut short");
    case InflateResult::TooShort:
        return failure(TmxError::WrongTileCount,
                       "fewer than " + std::to_string(tileCount) + " tile ids");
    case InflateResult::TooLong:
        return failure(TmxError::WrongTileCount,
                       "more than " + std::to_string(tileCount) + " tile ids");
    }
    map.tiles.resize(tileCount);
    for (size_t i = 0; i < tileCount; ++i) {
        const uint8_t* p = &bytes[i * 4];
        // Ids are stored lowest byte first and put together by shifts, so the host's byte order
        // does not matter: 05 01 00 00 gives 5 + 256 = 261. The casts keep the shift by 24 out of
        // a signed int's sign bit.
        const uint32_t id = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                            static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
        // Id 0, no tile, passes. With a tileCount of 12, id 12 is accepted and 13 refused; a
        // tileCount of 0 leaves only the flip bits to check.
        if ((id & kFlipBits) != 0 ||
            (map.tileCount > 0 && id > static_cast<uint32_t>(map.tileCount))) {
            return failure(TmxError::BadTileId,
                           "tile id " + std::to_string(id) + " at index " + std::to_string(i) +
                               ((id & kFlipBits) ? " has flip bits" : " is above the tileset"));
        }
        map.tiles[i] = id;
    }
    return result;
}

} // namespace engine
