/*
 * Splits the text at its first 'x' and checks each half separately, writing the caller's width and
 * height only once both halves have passed.
 */
#include "engine/base/FrameSize.h"

#include <charconv>

namespace engine {
namespace {

bool side(std::string_view text, int largest, int& value) {
    // Digits only: from_chars alone would take a leading '-'.
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return false;
    }
    int parsed = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // from_chars stops at the first non-digit without an error, so comparing end refuses trailing
    // text: "640x960x2" leaves "960x2" as the second half, which parses 960 and stops early. A
    // number too big for int fails through status.
    if (status != std::errc() || end != text.data() + text.size() || parsed < 1 ||
        parsed > largest) {
        return false;
    }
    value = parsed;
    return true;
}

} // namespace

bool parseFrameSize(std::string_view text, int largestSide, int& width, int& height) {
    const size_t x = text.find('x');
    int w = 0, h = 0;
    if (x == std::string_view::npos || !side(text.substr(0, x), largestSide, w) ||
        !side(text.substr(x + 1), largestSide, h)) {
        return false;
    }
    width = w;
    height = h;
    return true;
}

} // namespace engine
