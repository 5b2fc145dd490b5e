/*
 * Works out the corners a backend needs for quads and rectangles: where they lie in the world and,
 * for quads, which image point belongs to each. Both arrays use one corner order, so equal indexes
 * pair up.
 */
#include "engine/scene/DrawList.h"

#include <utility>

namespace engine {
namespace {

void rectCorners(const AffineTransform& transform, const Rect& r, Vec2 out[4]) {
    out[0] = transform.apply(Vec2(r.getMinX(), r.getMinY()));
    out[1] = transform.apply(Vec2(r.getMaxX(), r.getMinY()));
    out[2] = transform.apply(Vec2(r.getMaxX(), r.getMaxY()));
    out[3] = transform.apply(Vec2(r.getMinX(), r.getMaxY()));
}

} // namespace

void DrawQuad::worldCorners(Vec2 out[4]) const {
    rectCorners(transform, localRect, out);
}

void DrawRect::worldCorners(Vec2 out[4]) const {
    rectCorners(transform, localRect, out);
}

// For a rotated, unflipped region at (10, 20), 30 wide and 50 tall, the picture's bottom edge runs
// from (10, 20) to (10, 70).
void DrawQuad::textureCorners(Vec2 out[4]) const {
    const float left = textureRect.getMinX();
    const float right = textureRect.getMaxX();
    const float top = textureRect.getMinY();
    const float bottom = textureRect.getMaxY();
    // Picture corners (bottom-left, bottom-right, top-right, top-left) in the image.
    if (rotated) {
        // Turned 90° clockwise: the picture's left edge lies along the region's top edge.
        out[0] = Vec2(left, top);
        out[1] = Vec2(left, bottom);
        out[2] = Vec2(right, bottom);
        out[3] = Vec2(right, top);
    } else {
        out[0] = Vec2(left, bottom);
        out[1] = Vec2(right, bottom);
        out[2] = Vec2(right, top);
        out[3] = Vec2(left, top);
    }
    // The swaps work on picture corners after the rotation is settled, so they mirror rotated and
    // upright pictures alike.
    if (flippedX) {
        std::swap(out[0], out[1]);
        std::swap(out[2], out[3]);
    }
    if (flippedY) {
        std::swap(out[0], out[3]);
        std::swap(out[1], out[2]);
    }
}

} // namespace engine
