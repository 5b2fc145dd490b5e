// How a view maps design points (origin at the lower-left, y up) to pixels of its frame (origin
// at the top-left, y down): the one mapping every renderer and the page's test hooks use.
#pragma once

#include "engine/math/Vec2.h"

namespace engine {

struct PixelMapping {
    float scaleX = 1.0f; // pixels per design point
    float scaleY = 1.0f;
    float left = 0.0f;   // pixels: the design's left edge in the frame
    float bottom = 0.0f; // pixels from the frame's top: the design's bottom edge

    Vec2 toPixels(const Vec2& design) const {
        return Vec2(left + design.x * scaleX, bottom - design.y * scaleY);
    }

    bool operator==(const PixelMapping& o) const {
        return scaleX == o.scaleX && scaleY == o.scaleY && left == o.left && bottom == o.bottom;
    }
    bool operator!=(const PixelMapping& o) const { return !(*this == o); }
};

} // namespace engine
