// platform_web::WebFontMetrics: measureText through the page.
#include "platform/web/WebFontMetrics.h"

#include "engine/files/FileUtils.h"
#include "platform/web/WebBridge.h"

#include <algorithm>
#include <cmath>

namespace platform_web {

// WebRenderer rasterises with this same function, so measured and drawn sizes agree. 12.5 points
// at 1.5 pixels per point is 18.75, so 19; 0.2 points at 2 rounds to 0 and is raised to 1.
int labelPixelSize(float fontSize, float pixelsPerPoint) {
    return std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerPoint)));
}

std::string fontPath(const std::string& fontFile) {
    // the desktop's default face
    return engine::FileUtils::getInstance().fullPathForFilename(
        fontFile.empty() ? "fonts/Comfortaa-Regular.ttf" : fontFile);
}

engine::Size WebFontMetrics::measureText(const std::string& text, const std::string& fontFile,
                                         float fontSize) const {
    float size[2] = {0.0f, 0.0f};
    pelloraWebMeasure(text.c_str(), fontPath(fontFile).c_str(),
                      labelPixelSize(fontSize, _pixelsPerPoint), size);
    // Back to points by the unrounded scale, which must not be zero: 57 pixels at 1.5 are 38
    // points.
    return {size[0] / _pixelsPerPoint, size[1] / _pixelsPerPoint};
}

} // namespace platform_web
