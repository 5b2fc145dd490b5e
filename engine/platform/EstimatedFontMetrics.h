// Font metrics without a font renderer: every character (UTF-8 code point) is 0.6 × the font
// size wide and a line is 1.0 × the size high, so layouts get stable sizes in headless runs.
#pragma once

#include "engine/platform/FontMetrics.h"

namespace engine {

class EstimatedFontMetrics : public FontMetrics {
public:
    static constexpr float kCharacterWidth = 0.6f; // × font size
    static constexpr float kLineHeight = 1.0f;     // × font size

    // Several lines ('\n') measure as the widest line by the number of lines.
    Size measureText(const std::string& text, const std::string& fontFile,
                     float fontSize) const override;
};

} // namespace engine
