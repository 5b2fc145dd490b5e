// Orientation and crossing tests of MathUtils.
#include "Classes/board/MathUtils.h"

#include <gtest/gtest.h>

using engine::Vec2;

// The six rows are all the orders of three points on the line y = x. Their signed area is zero in
// each order, so the strict test has to answer false whichever point comes first.
TEST(MathUtils, CollinearPointsAreNeverCounterClockwise) {
    const Vec2 a(0, 0), b(1, 1), c(2, 2);
    const Vec2 orders[][3] = {{a, b, c}, {a, c, b}, {b, a, c}, {b, c, a}, {c, a, b}, {c, b, a}};
    for (const auto& o : orders) {
        EXPECT_FALSE(MathUtils::ccw(o[0], o[1], o[2]));
    }
    // From (0,0) over (1,0) to (0,1) is a left turn with y pointing up: the cross product is 1·1 −
    // 0·0 = 1. Swapping the last two points gives −1, a right turn.
    EXPECT_TRUE(MathUtils::ccw({0, 0}, {1, 0}, {0, 1}));
    EXPECT_FALSE(MathUtils::ccw({0, 0}, {0, 1}, {1, 0}));
}

TEST(MathUtils, SegmentsCrossOnlyWhenEachSplitsTheOther) {
    struct Case {
        Vec2 a, b, c, d;
        bool crosses;
        const char* why;
    } cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, "an X"},
        {{0, 0}, {1, 1}, {2, 0}, {3, 1}, false, "parallel, apart"},
        {{0, 0}, {1, 0}, {2, -1}, {2, 1}, false, "the second segment lies beyond the first's end"},
        {{0, 0}, {4, 0}, {2, 1}, {2, 3}, false, "the second segment stays above the first"},
    };
    for (const Case& c : cases) {
        // The last two cases each meet half of the condition. In the third, c and d lie on either
        // side of the line y = 0, but a and b are both left of x = 2. In the fourth, a and b lie
        // on either side of x = 2, but c and d are both above y = 0.
        EXPECT_EQ(MathUtils::linesInterect(c.a, c.b, c.c, c.d), c.crosses) << c.why;
    }
}

TEST(MathUtils, PolygonsIntersectOnlyWhenOutlinesCross) {
    const std::vector<Vec2> outer = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<Vec2> inner = {{2, 2}, {4, 2}, {4, 4}, {2, 4}};
    const std::vector<Vec2> straddling = {{8, 8}, {12, 8}, {12, 12}, {8, 12}};
    // Crosses only the outer square's left side, which is its closing edge (0,10)→(0,0).
    const std::vector<Vec2> acrossLeftSide = {{-1, 4}, {1, 4}, {1, 6}, {-1, 6}};
    EXPECT_FALSE(MathUtils::polygonsIntersect(outer, inner)) << "one inside the other";
    EXPECT_TRUE(MathUtils::polygonsIntersect(outer, straddling));
    // Both argument orders are tried because the closing edge then belongs once to the second
    // outline and once to the first, and each needs its own step from the last point back to the
    // first.
    EXPECT_TRUE(MathUtils::polygonsIntersect(acrossLeftSide, outer)) << "closing edge counts";
    EXPECT_TRUE(MathUtils::polygonsIntersect(outer, acrossLeftSide)) << "closing edge counts";
    // An outline without points has no edge to cross, whichever argument it is.
    EXPECT_FALSE(MathUtils::polygonsIntersect({}, outer));
    EXPECT_FALSE(MathUtils::polygonsIntersect(outer, {}));
}
