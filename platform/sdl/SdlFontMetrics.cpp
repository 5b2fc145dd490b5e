// Text measurement with SDL_ttf.
#include "platform/sdl/SdlFontMetrics.h"

#include "platform/sdl/SdlFontCache.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace platform_sdl {

// Moves text sizes between design points and raster pixels: the font size is multiplied by the
// scale to pick a face, and the measured pixels are divided by it again. Rounding is to the
// nearest pixel but at least 1, so 12 points at scale 1.5 give 18.
int labelPixelSize(float fontSize, float pixelsPerPoint) {
    return std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerPoint)));
}

engine::Size SdlFontMetrics::measureText(const std::string& text, const std::string& fontFile,
                                         float fontSize) const {
    TTF_Font* font = _fonts.font(fontFile, labelPixelSize(fontSize, _pixelsPerPoint));
    int width = 0;
    int height = 0;
    if (!font || (!text.empty() && TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0)) {
        // No usable face: the engine's own estimate, 0.6 × size per byte, one line high.
        return {0.6f * fontSize * static_cast<float>(text.size()), fontSize};
    }
    // Empty text is not measured: its width stays 0, but it keeps the height of one line.
    if (text.empty()) {
        height = TTF_FontHeight(font);
    }
    return {static_cast<float>(width) / _pixelsPerPoint,
            static_cast<float>(height) / _pixelsPerPoint};
}

} // namespace platform_sdl
