/*
 * Quotes input for a message one character at a time: the loop settles ASCII itself and asks a
 * helper for the length of a multi-byte character, where 0 sends the byte to the escape branch.
 */
#include "engine/base/TextExcerpt.h"

#include <cstdio>

namespace engine {
namespace {

// The length of the valid UTF-8 character starting at text[at] (2 to 4 bytes, no overlong
// forms, no surrogates, at most U+10FFFF, no C1 control), or 0.
size_t multiByteLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xbf; // the range of the second byte
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        low = lead == 0xc2 ? 0xa0 : 0x80; // U+0080-U+009F are the C1 controls
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        // After 0xe0 a second byte below 0xa0 would be an overlong form, and after 0xed one above
        // 0x9f a surrogate.
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    // The length is tested first, so a character cut off by the end of the text gives 0 without a
    // read past it.
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high) {
        return 0;
    }
    for (size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xbf) {
            return 0;
        }
    }
    return length;
}

} // namespace

std::string excerpt(std::string_view text, size_t mostCharacters) {
    std::string quoted;
    size_t at = 0;
    for (size_t characters = 0; at < text.size() && characters < mostCharacters; ++characters) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            quoted += static_cast<char>(c);
            ++at;
        } else if (c == '\\') {
            quoted += "\\\\";
            ++at;
        } else if (const size_t length = c >= 0x80 ? multiByteLength(text, at) : 0) {
            quoted.append(text.substr(at, length));
            at += length;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            quoted += escaped;
            // Only one byte is passed, so what follows a broken lead is examined afresh: the bytes
            // e2 82 41 come out as \xe2\x82A.
            ++at;
        }
    }
    if (at < text.size()) {
        quoted += "...";
    }
    return quoted;
}

} // namespace engine
