/*
 * Turns a grid of tile ids into the text of a map layer. The ids are laid out as bytes, the bytes
 * are packed into one zlib stream, and only the finished stream is spelled in base64.
 */
#include "tools/levels/LayerDataEncoding.h"

#include <zlib.h>

namespace leveltools {

namespace {

std::string base64(const std::vector<uint8_t>& bytes) {
    static const char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    // Three bytes form one 24-bit group, written as four 6-bit digits; '=' fills up a short last
    // group. The single byte 0x4D gives digits 19 and 16, so "TQ==".
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        const uint32_t group = static_cast<uint32_t>(bytes[i]) << 16 |
                               (left > 1 ? static_cast<uint32_t>(bytes[i + 1]) << 8 : 0) |
                               (left > 2 ? static_cast<uint32_t>(bytes[i + 2]) : 0);
        text += kAlphabet[group >> 18 & 63];
        text += kAlphabet[group >> 12 & 63];
        text += left > 1 ? kAlphabet[group >> 6 & 63] : '=';
        text += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return text;
}

} // namespace

std::string encodeLayerData(const std::vector<uint32_t>& ids) {
    std::vector<uint8_t> raw;
    raw.reserve(ids.size() * 4);
    for (uint32_t id : ids) {
        for (int shift = 0; shift < 32; shift += 8) {
            raw.push_back(static_cast<uint8_t>(id >> shift));
        }
    }
    // size goes in as the room in packed and comes back as the stream's length. Without the resize
    // below, the unused tail would be encoded too.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(size);
    // compress2 into a buffer of compressBound bytes cannot fail for lack of room.
    compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 6);
    packed.resize(size);
    return base64(packed);
}

} // namespace leveltools
