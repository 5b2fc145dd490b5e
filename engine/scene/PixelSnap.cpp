// Quads landed on whole pixels of a kept target.
#include "engine/scene/PixelSnap.h"

#include "engine/scene/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool snapUprightToPixels(Vec2 corners[4], PixelRect& pixels) {
    const Vec2* v = corners;
    // Exact equality is meant: a quad turned by even a sliver fails both tests and keeps its
    // corners. The second test takes quarter turns, where the first edge runs vertically.
    const bool firstEdgeHorizontal = v[0].y == v[1].y && v[1].x == v[2].x && v[2].y == v[3].y;
    const bool firstEdgeVertical = v[0].x == v[1].x && v[1].y == v[2].y && v[2].x == v[3].x;
    if (!firstEdgeHorizontal && !firstEdgeVertical) {
        return false;
    }
    const float left = std::min(v[0].x, v[2].x);
    const float top = std::min(v[0].y, v[2].y);
    const float right = std::max(v[0].x, v[2].x);
    const float bottom = std::max(v[0].y, v[2].y);
    const int x0 = static_cast<int>(std::lround(left));
    const int y0 = static_cast<int>(std::lround(top));
    // Edges at 3.6 and 4.2 both round to 4; the floor of x0 + 1 makes the right edge 5, so a thin
    // quad still covers one pixel.
    const int x1 = std::max(x0 + 1, static_cast<int>(std::lround(right)));
    const int y1 = std::max(y0 + 1, static_cast<int>(std::lround(bottom)));
    for (int i = 0; i < 4; ++i) {
        // left and top are copies of corner values, so the exact comparison finds their side even
        // while the corners are being overwritten.
        corners[i].x = static_cast<float>(corners[i].x == left ? x0 : x1);
        corners[i].y = static_cast<float>(corners[i].y == top ? y0 : y1);
    }
    pixels = PixelRect{x0, y0, x1 - x0, y1 - y0};
    return true;
}

PixelRect pixelBounds(const Vec2 corners[4], float margin) {
    float left = corners[0].x;
    float right = left;
    float top = corners[0].y;
    float bottom = top;
    for (int i = 1; i < 4; ++i) {
        left = std::min(left, corners[i].x);
        right = std::max(right, corners[i].x);
        top = std::min(top, corners[i].y);
        bottom = std::max(bottom, corners[i].y);
    }
    // Rounds outwards: corners from 2.3 to 5.6 with margin 1 give x = 1 and a width of 7 - 1 = 6.
    const int x = static_cast<int>(std::floor(left - margin));
    const int y = static_cast<int>(std::floor(top - margin));
    return PixelRect{x, y, static_cast<int>(std::ceil(right + margin)) - x,
                     static_cast<int>(std::ceil(bottom + margin)) - y};
}

void compareBySnappedPixels(DrawQuad& quad, const PixelRect& pixels) {
    const auto sign = [](float f) { return static_cast<float>((f > 0) - (f < 0)); };
    // Only signs survive from the scale and turn, so scales 1.01 and 1.02 both become 1; the size
    // on screen is carried by localRect instead.
    quad.transform = {sign(quad.transform.a),       sign(quad.transform.b),
                      sign(quad.transform.c),       sign(quad.transform.d),
                      static_cast<float>(pixels.x), static_cast<float>(pixels.y)};
    quad.localRect = Rect(0, 0, static_cast<float>(pixels.w), static_cast<float>(pixels.h));
}

} // namespace engine
