// Quads landed on whole pixels: which are snapped, where their edges go, and what compares equal.
#include "engine/scene/PixelSnap.h"

#include "engine/scene/DrawList.h"

#include <gtest/gtest.h>

namespace {

using engine::PixelRect;
using engine::Vec2;

// For a case with snapped false, pixels stays empty because the loop never reads it.
struct SnapCase {
    const char* what;
    Vec2 corners[4]; // pixels, y down: bottom-left, bottom-right, top-right, top-left
    bool snapped;
    PixelRect pixels;
};

// Each edge is rounded by itself, not the width: in the first case 10.4 goes to 10 and 20.5 to 21,
// so the quad is 11 wide although it measured 10.1. In the sliver 5.1 and 5.3 both round to 5, and
// the width is held at 1 instead of falling to 0.
TEST(PixelSnapTest, UprightQuadsGetWholePixelEdgesAndTurnedOnesAreLeftAlone) {
    const SnapCase cases[] = {
        {"upright, edges rounded to the nearest pixel",
         {{10.4f, 30.6f}, {20.5f, 30.6f}, {20.5f, 20.2f}, {10.4f, 20.2f}},
         true,
         {10, 20, 11, 11}},
        {"a sliver keeps a pixel",
         {{5.1f, 8.2f}, {5.3f, 8.2f}, {5.3f, 8.1f}, {5.1f, 8.1f}},
         true,
         {5, 8, 1, 1}},
        {"turned 90 degrees is upright too",
         {{20.4f, 10.0f}, {20.4f, 30.0f}, {0.6f, 30.0f}, {0.6f, 10.0f}},
         true,
         {1, 10, 19, 20}},
        {"mirrored: its corners swap sides, the pixels stay",
         {{20.0f, 30.0f}, {10.0f, 30.0f}, {10.0f, 20.0f}, {20.0f, 20.0f}},
         true,
         {10, 20, 10, 10}},
        {"rotated by a little",
         {{10.0f, 30.0f}, {20.0f, 30.2f}, {19.8f, 20.2f}, {9.8f, 20.0f}},
         false,
         {}},
    };
    for (const SnapCase& c : cases) {
        // Snapping rewrites the corners in place, so it works on a copy and the table keeps the
        // originals to compare with.
        Vec2 corners[4] = {c.corners[0], c.corners[1], c.corners[2], c.corners[3]};
        PixelRect pixels;
        ASSERT_EQ(engine::snapUprightToPixels(corners, pixels), c.snapped) << c.what;
        if (!c.snapped) {
            // Exact equality on purpose: a refused quad must come back untouched, not merely
            // close.
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(corners[i].x, c.corners[i].x) << c.what;
                EXPECT_EQ(corners[i].y, c.corners[i].y) << c.what;
            }
            continue;
        }
        EXPECT_EQ(pixels, c.pixels) << c.what;
        // The rewritten corners are measured separately, so the returned rectangle and the moved
        // corners cannot disagree unnoticed.
        EXPECT_EQ(engine::pixelBounds(corners, 0.0f), c.pixels) << c.what << ": the corners";
    }
}

TEST(PixelSnapTest, ASnappedQuadComparesByItsPixelsItsPictureAndItsTurn) {
    engine::DrawQuad quad;
    quad.textureFile = "thrower.png";
    quad.localRect = engine::Rect(0, 0, 40, 40);
    quad.transform = {1.004f, 0, 0, 1.004f, 100.3f, 50.2f}; // breathing, off the pixel grid
    engine::DrawQuad breathing = quad;
    breathing.transform = {1.006f, 0, 0, 1.006f, 100.1f, 50.4f};
    const PixelRect pixels{100, 50, 40, 40};
    // The rectangle is handed in, not worked out from the transform, and both quads need this call
    // before they are compared, since their raw transforms differ.
    engine::compareBySnappedPixels(quad, pixels);
    engine::compareBySnappedPixels(breathing, pixels);
    EXPECT_EQ(quad, breathing) << "less than a pixel apart: the same pixels shown";

    engine::DrawQuad moved = breathing;
    engine::compareBySnappedPixels(moved, PixelRect{101, 50, 40, 40});
    EXPECT_NE(quad, moved) << "an edge on the next pixel";

    engine::DrawQuad mirrored = breathing;
    // The rectangle stays the same, so only the sign of the x scale is left to tell the two quads
    // apart.
    mirrored.transform.a = -mirrored.transform.a;
    engine::compareBySnappedPixels(mirrored, pixels);
    EXPECT_NE(quad, mirrored) << "the same pixels, the picture mirrored";

    engine::DrawQuad otherPicture = breathing;
    otherPicture.textureRect = engine::Rect(40, 0, 40, 40);
    engine::compareBySnappedPixels(otherPicture, pixels);
    EXPECT_NE(quad, otherPicture) << "the next frame of an animation";
}

} // namespace
