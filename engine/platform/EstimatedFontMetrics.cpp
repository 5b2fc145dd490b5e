// EstimatedFontMetrics: counts code points per line.
#include "engine/platform/EstimatedFontMetrics.h"

#include <algorithm>

namespace engine {

// The font file is ignored, so every font measures alike. "ab\ncde" at size 10 has a widest line
// of 3 and 2 lines, which gives 18 by 20.
Size EstimatedFontMetrics::measureText(const std::string& text, const std::string&,
                                       float fontSize) const {
    // Without this return, empty text would be one line high, since lines starts at 1.
    if (text.empty())
        return Size(0.0f, 0.0f);
    size_t widest = 0;
    size_t current = 0;
    size_t lines = 1;
    for (unsigned char c : text) {
        if (c == '\n') {
            widest = std::max(widest, current);
            current = 0;
            ++lines;
        } else if ((c & 0xC0) != 0x80) { // not a UTF-8 continuation byte
            ++current;
        }
    }
    // The last line has no '\n' to close it, so it is compared here.
    widest = std::max(widest, current);
    return Size(static_cast<float>(widest) * kCharacterWidth * fontSize,
                static_cast<float>(lines) * kLineHeight * fontSize);
}

} // namespace engine
