// The damage tracker on plain draw lists: which regions a frame must redraw after the last.
#include "platform/sdl/SdlDamageTracker.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform_sdl::SdlDamageTracker;

constexpr int kWidth = 400; // pixels of the target
constexpr int kHeight = 700;

// A frame: the items and, beside them, the pixels each covers. Sprites here are 20 × 20 pixel
// quads whose bounds are their position.
struct Frame {
    engine::DrawList list;
    std::vector<SDL_Rect> bounds;

    Frame& sprite(int x, int y, const std::string& picture = "eggs.png") {
        engine::DrawQuad quad;
        quad.transform.tx = static_cast<float>(x);
        quad.transform.ty = static_cast<float>(y);
        quad.localRect = engine::Rect(0, 0, 20, 20);
        quad.textureFile = picture;
        list.add(quad);
        bounds.push_back(SDL_Rect{x, y, 20, 20});
        return *this;
    }
};

// Regions as {x, y, width, height}, comparable and printable.
using Regions = std::vector<std::array<int, 4>>;

Regions boxes(const std::vector<SDL_Rect>& rects) {
    Regions out;
    for (const SDL_Rect& r : rects) {
        out.push_back({r.x, r.y, r.w, r.h});
    }
    return out;
}

// A background, a row of eggs, perhaps an egg below them, and the thrower on top.
struct Scene {
    int throwerX = 180;
    std::string thrower = "thrower.png";
    bool eggBelow = false;
};

Frame scene(const Scene& scene = Scene()) {
    Frame frame;
    frame.sprite(0, 0, "background.png");
    for (int x = 0; x < 200; x += 40) {
        frame.sprite(x, 300);
    }
    if (scene.eggBelow) {
        frame.sprite(100, 400);
    }
    frame.sprite(scene.throwerX, 600, scene.thrower);
    return frame;
}

class SdlDamageTrackerTest : public ::testing::Test {
protected:
    // Shows the frame and returns what it had to redraw.
    Regions show(const Frame& frame) {
        return boxes(tracker.update(frame.list, frame.bounds, kWidth, kHeight));
    }
    SdlDamageTracker tracker;
};

TEST_F(SdlDamageTrackerTest, TheFirstFrameAndANewTargetSizeRedrawEverythingAnUnchangedListNothing) {
    EXPECT_EQ(show(scene()), Regions({{0, 0, kWidth, kHeight}}));
    EXPECT_EQ(show(scene()), Regions());
    EXPECT_EQ(show(scene()), Regions()) << "still nothing a frame later";
    const Frame frame = scene();
    EXPECT_EQ(boxes(tracker.update(frame.list, frame.bounds, 800, 1400)),
              Regions({{0, 0, 800, 1400}}));
    tracker.invalidate();
    EXPECT_EQ(boxes(tracker.update(frame.list, frame.bounds, 800, 1400)),
              Regions({{0, 0, 800, 1400}}))
        << "a target that lost its pixels";
}

TEST_F(SdlDamageTrackerTest, AMovedSpriteRedrawsTheUnionOfWhereItWasAndWhereItIs) {
    show(scene());
    EXPECT_EQ(show(scene({190, "thrower.png", false})), Regions({{180, 600, 30, 20}}));
    EXPECT_EQ(show(scene({190, "thrower.png", false})), Regions());
    // Any change of what is drawn counts, not only of the position: the next frame of an
    // animation in place.
    EXPECT_EQ(show(scene({190, "thrower-blink.png", false})), Regions({{190, 600, 20, 20}}));
}

TEST_F(SdlDamageTrackerTest, ChangesFarApartStaySeparateRegionsAndTouchingOnesMerge) {
    show(scene());
    Frame frame;
    frame.sprite(0, 0, "background.png");
    frame.sprite(0, 310); // the first egg moved down 10 pixels
    for (int x = 40; x < 200; x += 40) {
        frame.sprite(x, 300);
    }
    frame.sprite(200, 600, "thrower.png"); // moved 20 pixels: old and new bounds touch
    EXPECT_EQ(show(frame), Regions({{0, 300, 20, 30}, {180, 600, 40, 20}}));
}

TEST_F(SdlDamageTrackerTest, AnItemAddedOrRemovedRedrawsOnlyItsOwnPixels) {
    show(scene());
    // An egg added between the row and the thrower shifts the thrower's place in the list.
    EXPECT_EQ(show(scene({180, "thrower.png", true})), Regions({{100, 400, 20, 20}}));
    EXPECT_EQ(show(scene()), Regions({{100, 400, 20, 20}})) << "and removed again";
}

TEST_F(SdlDamageTrackerTest, PixelsDrawnOverTheFrameAreRedrawnOnceTheNextFrame) {
    show(scene());
    tracker.markDirty({0, 680, 60, 30}); // reaches below the target: clipped
    EXPECT_EQ(show(scene()), Regions({{0, 680, 60, 20}}));
    EXPECT_EQ(show(scene()), Regions());
}

} // namespace
