// Text measurement in the browser: Canvas 2D's measureText with the game's own fonts (loaded as
// FontFaces before the game starts), at the pixel size the renderer draws the line at.
#pragma once

#include "engine/platform/FontMetrics.h"

#include <string>

namespace platform_web {

// The pixel size a line of fontSize points is drawn at (at least 1).
int labelPixelSize(float fontSize, float pixelsPerPoint);
// The full path of a label's font file (empty: the game's default face).
std::string fontPath(const std::string& fontFile);

class WebFontMetrics : public engine::FontMetrics {
public:
    void setPixelsPerPoint(float pixelsPerPoint) { _pixelsPerPoint = pixelsPerPoint; }
    engine::Size measureText(const std::string& text, const std::string& fontFile,
                             float fontSize) const override;

private:
    float _pixelsPerPoint = 2.0f;
};

} // namespace platform_web
