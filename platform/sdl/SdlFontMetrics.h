// Text measurement with the faces the label renderer draws, so a label's content size matches
// its picture. Labels are rasterised at pixelsPerPoint × their size in points and measured
// back in design points.
#pragma once

#include "engine/platform/FontMetrics.h"

namespace platform_sdl {

class SdlFontCache;

class SdlFontMetrics : public engine::FontMetrics {
public:
    SdlFontMetrics(SdlFontCache& fonts, float pixelsPerPoint)
        : _fonts(fonts), _pixelsPerPoint(pixelsPerPoint) {}

    // Frame pixels per design point (the view's scale); changes with the window size.
    void setPixelsPerPoint(float pixelsPerPoint) { _pixelsPerPoint = pixelsPerPoint; }
    float pixelsPerPoint() const { return _pixelsPerPoint; }

    engine::Size measureText(const std::string& text, const std::string& fontFile,
                             float fontSize) const override;

private:
    SdlFontCache& _fonts;
    float _pixelsPerPoint;
};

// The pixel size at which a label of fontSize points is rasterised.
int labelPixelSize(float fontSize, float pixelsPerPoint);

} // namespace platform_sdl
