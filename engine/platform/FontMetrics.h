// Text measurement for labels, so that a label's content size is known without drawing.
#pragma once

#include "engine/math/Size.h"

#include <string>

namespace engine {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Size in design points of one line of UTF-8 text in the font file (a name resolved
    // through FileUtils, or empty for the default face) at fontSize points.
    virtual Size measureText(const std::string& text, const std::string& fontFile,
                             float fontSize) const = 0;
};

} // namespace engine
