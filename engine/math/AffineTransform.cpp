/*
 * Holds the bounding box of a transformed rectangle and the inverse of a transform.
 */
#include "engine/math/AffineTransform.h"

#include <algorithm>

namespace engine {

// Maps all four corners, because rotation, skew or a flip can make any of them the extreme. With a
// = -1, x from 0 to 2 becomes -2 to 0, and the width stays 2.
Rect AffineTransform::apply(const Rect& r) const {
    const Vec2 corners[4] = {
        apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
        apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::inverse() const {
    const float determinant = a * d - b * c;
    // A zero determinant flattens the plane and cannot be undone; identity avoids the division by
    // zero.
    if (determinant == 0.0f) {
        return identity();
    }
    const float k = 1.0f / determinant;
    AffineTransform inv;
    inv.a = k * d;
    inv.b = -k * b;
    inv.c = -k * c;
    inv.d = k * a;
    // The offset is undone after the linear part: scale 2 with tx 6 gives k = 0.25, a = 0.5 and tx
    // = -3.
    inv.tx = k * (c * ty - d * tx);
    inv.ty = k * (b * tx - a * ty);
    return inv;
}

} // namespace engine
