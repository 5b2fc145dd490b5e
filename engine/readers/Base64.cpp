/*
 * Turns base64 text into bytes in one pass, using a table built at compile time that maps each
 * character to its six-bit value or to a negative class. Four values make three bytes; a shorter
 * last group and the padding count are settled after the loop.
 */
#include "engine/readers/Base64.h"

#include <array>

namespace engine {
namespace {

// The classes are negative so that they cannot collide with the values 0 to 63.
constexpr int kSkip = -1;    // white space between groups
constexpr int kPad = -2;     // "="
constexpr int kInvalid = -3; // anything else

constexpr std::array<int8_t, 256> makeTable() {
    std::array<int8_t, 256> table{};
    for (auto& entry : table) {
        entry = kInvalid;
    }
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) {
        table[static_cast<uint8_t>(alphabet[i])] = static_cast<int8_t>(i);
    }
    for (char space : {' ', '\t', '\r', '\n', '\f', '\v'}) {
        table[static_cast<uint8_t>(space)] = kSkip;
    }
    table['='] = kPad;
    return table;
}

constexpr std::array<int8_t, 256> kTable = makeTable();

} // namespace

bool decodeBase64(std::string_view text, std::vector<uint8_t>& out) {
    out.clear();
    // An upper bound even without padding: 10 characters reserve 9 bytes and decode to at most 7.
    out.reserve(text.size() / 4 * 3 + 3);
    uint32_t bits = 0;
    int pending = 0; // sextets collected in the current group of four
    int padding = 0;
    for (char ch : text) {
        const int value = kTable[static_cast<uint8_t>(ch)];
        if (value == kSkip) {
            continue;
        }
        if (value == kInvalid) {
            return false;
        }
        if (value == kPad) {
            // "=" may only fill the last one or two places of the final group.
            if (pending < 2) {
                return false;
            }
            ++padding;
            // Padding freezes pending, so "QQ===" gives 2 + 3 = 5 and is refused.
            if (pending + padding > 4) {
                return false;
            }
            continue;
        }
        if (padding > 0) {
            return false; // data after the padding
        }
        bits = (bits << 6) | static_cast<uint32_t>(value);
        if (++pending == 4) {
            out.push_back(static_cast<uint8_t>(bits >> 16));
            out.push_back(static_cast<uint8_t>(bits >> 8));
            out.push_back(static_cast<uint8_t>(bits));
            bits = 0;
            pending = 0;
        }
    }
    // Padding may be absent but not partial: "QQ" passes, "QQ=" does not.
    if (padding > 0 && pending + padding != 4) {
        return false;
    }
    switch (pending) {
    case 0:
        return true;
    case 1:
        return false; // six bits cannot make a byte
    case 2:
        // Two values hold 12 bits, and the low four are dropped: "QQ" is 16, 16, so 1040 >> 4 =
        // 65.
        out.push_back(static_cast<uint8_t>(bits >> 4));
        return true;
    default:
        out.push_back(static_cast<uint8_t>(bits >> 10));
        out.push_back(static_cast<uint8_t>(bits >> 2));
        return true;
    }
}

} // namespace engine
