/*
 * Turns the content of a layer's data element into a flat list of gids, choosing one of three
 * readers by the encoding attribute. Each reader reports failure through the error of the
 * LayerData it returns, whose gids may already hold the ids read so far, so a caller must test
 * ok() before using them. On success the list holds exactly the number of tiles asked for.
 */
#include "tools/levels/TiledLayerData.h"

#include "engine/base/TextExcerpt.h"
#include "engine/readers/Base64.h"
#include "tools/levels/LayerDecompression.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <tinyxml2.h>

namespace leveltools {

namespace {

std::string countMismatch(size_t found, size_t expected) {
    return std::to_string(found) + " tile ids where the layer needs " + std::to_string(expected);
}

// A gid as Tiled writes it: decimal, at most 32 bits (the top three are the flip flags).
bool parseGid(const char* text, uint32_t& gid) {
    // strtoull skips leading spaces and accepts a sign, so "-1" would wrap round to a huge number;
    // demanding a digit first refuses these and the empty string.
    if (!std::isdigit(static_cast<unsigned char>(*text))) {
        return false;
    }
    errno = 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    // 4294967295 is the largest gid accepted; 4294967296 is refused, and so is "12x", where end
    // stops at the x.
    if (*end != '\0' || errno == ERANGE || value > UINT32_MAX) {
        return false;
    }
    gid = static_cast<uint32_t>(value);
    return true;
}

LayerData readXmlTiles(const tinyxml2::XMLElement& data, size_t tileCount) {
    LayerData result;
    for (const tinyxml2::XMLElement* tile = data.FirstChildElement("tile"); tile != nullptr;
         tile = tile->NextSiblingElement("tile")) {
        // Tested before the next id is added, so an overlong layer stops at its first extra tile;
        // a short one is caught after the loop.
        if (result.gids.size() == tileCount) {
            result.error = "XML data: more tile ids than the layer's " + std::to_string(tileCount);
            return result;
        }
        // A <tile/> without a gid is an empty cell.
        const char* text = tile->Attribute("gid");
        uint32_t gid = 0;
        if (text != nullptr && !parseGid(text, gid)) {
            result.error = "XML data: tile " + std::to_string(result.gids.size() + 1) +
                           " has the gid \"" + engine::excerpt(text) + "\"";
            return result;
        }
        result.gids.push_back(gid);
    }
    if (result.gids.size() != tileCount) {
        result.error = "XML data: " + countMismatch(result.gids.size(), tileCount);
    }
    return result;
}

// Collects characters into field and closes it at each comma. White space is dropped, so the line
// breaks between rows do not matter. Unlike the XML reader it compares the count only once the
// whole text is read.
LayerData readCsv(const char* text, size_t tileCount) {
    LayerData result;
    std::string field;
    bool pending = false; // a field has started since the last comma
    const auto endField = [&]() {
        uint32_t gid = 0;
        if (!parseGid(field.c_str(), gid)) {
            result.error = "CSV data: field " + std::to_string(result.gids.size() + 1) + " is \"" +
                           engine::excerpt(field) + "\", not a tile id";
            return false;
        }
        result.gids.push_back(gid);
        field.clear();
        pending = false;
        return true;
    };
    for (const char* p = text; *p != '\0'; ++p) {
        const char c = *p;
        if (c == ',') {
            if (!endField()) {
                return result;
            }
        } else if (!std::isspace(static_cast<unsigned char>(c))) {
            field += c;
            pending = true;
        }
    }
    // The last id usually has no comma after it and is closed here. "1,2," leaves pending false
    // and gives two ids, whereas the empty field in "1,,2" fails in parseGid.
    if (pending && !endField()) {
        return result;
    }
    if (result.gids.size() != tileCount) {
        result.error = "CSV data: " + countMismatch(result.gids.size(), tileCount);
    }
    return result;
}

LayerData readBase64(const char* text, const char* compressionName, size_t tileCount) {
    LayerData result;
    const std::string name = compressionName ? compressionName : "";
    LayerCompression compression;
    if (!compressionNamed(name, compression)) {
        result.error = "base64 data with the unknown compression \"" + engine::excerpt(name) + "\"";
        return result;
    }
    const std::string what = name.empty() ? "base64 data" : "base64 " + name + " data";
    std::vector<uint8_t> packed;
    if (!engine::decodeBase64(text, packed)) {
        result.error = what + ": the text is not base64";
        return result;
    }
    std::vector<uint8_t> bytes;
    std::string error;
    // The loop below indexes bytes without a check of its own, so it relies on success here
    // meaning tileCount * 4 bytes.
    if (!decompressLayer(compression, packed, tileCount * 4, bytes, error)) {
        result.error = what + ": " + error;
        return result;
    }
    // Each id is four bytes, little-endian.
    result.gids.resize(tileCount);
    for (size_t i = 0; i < tileCount; ++i) {
        const uint8_t* b = &bytes[i * 4];
        // Widening each byte before the shift keeps a top byte of 128 or more from overflowing a
        // signed int. The bytes 5, 0, 0, 128 give 0x80000005: id 5 with the highest flip flag set.
        result.gids[i] = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                         static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
    }
    return result;
}

} // namespace

LayerData readLayerData(const tinyxml2::XMLElement& data, size_t tileCount) {
    // Comes before the encoding is looked at, because the tiles of a chunked layer sit inside the
    // chunk elements and the readers would only report a misleading count.
    if (data.FirstChildElement("chunk") != nullptr) {
        LayerData result;
        result.error = "the layer is stored in chunks (an infinite map); a level is a fixed-size "
                       "map: untick \"Infinite\" in the map properties";
        return result;
    }
    const char* encoding = data.Attribute("encoding");
    const char* text = data.GetText() ? data.GetText() : "";
    // Without an encoding attribute the ids are in tile child elements, so text is not used.
    if (encoding == nullptr) {
        return readXmlTiles(data, tileCount);
    }
    if (std::strcmp(encoding, "csv") == 0) {
        return readCsv(text, tileCount);
    }
    if (std::strcmp(encoding, "base64") == 0) {
        return readBase64(text, data.Attribute("compression"), tileCount);
    }
    LayerData result;
    result.error =
        std::string("the unknown layer data encoding \"") + engine::excerpt(encoding) + "\"";
    return result;
}

} // namespace leveltools
