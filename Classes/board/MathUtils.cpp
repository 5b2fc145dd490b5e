// Orientation and crossing tests.
#include "Classes/board/MathUtils.h"

using engine::Vec2;

bool MathUtils::ccw(const Vec2& a, const Vec2& b, const Vec2& c) {
    return (c.y - a.y) * (b.x - a.x) > (b.y - a.y) * (c.x - a.x);
}

bool MathUtils::linesInterect(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d) {
    // For (0,0)–(2,2) against (0,2)–(2,0) the turns are false, true, true, false: both pairs
    // differ, giving true.
    return ccw(a, c, d) != ccw(b, c, d) && ccw(a, b, c) != ccw(a, b, d);
}

bool MathUtils::polygonsIntersect(const std::vector<Vec2>& p, const std::vector<Vec2>& q) {
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& a = p[i];
        // The remainder joins the last point to the first; an empty list never enters its loop, so
        // nothing divides by zero.
        const Vec2& b = p[(i + 1) % p.size()];
        for (size_t j = 0; j < q.size(); ++j) {
            if (linesInterect(a, b, q[j], q[(j + 1) % q.size()])) {
                return true;
            }
        }
    }
    return false;
}
