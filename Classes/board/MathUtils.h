// Plane geometry on design points: orientation of three points and crossings of segments and
// polygon outlines. Stateless; every operation is static.
#pragma once

#include "engine/math/Vec2.h"

#include <vector>

class MathUtils {
public:
    // True when a, b, c turn counter-clockwise: (c.y − a.y)(b.x − a.x) > (b.y − a.y)(c.x − a.x).
    // Collinear points give false in every order.
    static bool ccw(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c);

    // True when segment ab crosses segment cd (each segment's ends lie on opposite sides of
    // the other's line).
    static bool linesInterect(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c,
                              const engine::Vec2& d);

    // True when some edge of p crosses some edge of q; both outlines are closed (the last point
    // joins the first). A polygon wholly inside the other, or an empty list, gives false.
    static bool polygonsIntersect(const std::vector<engine::Vec2>& p,
                                  const std::vector<engine::Vec2>& q);
};
