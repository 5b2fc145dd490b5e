// The damage tracker on plain draw lists: which regions a frame must redraw after the last.
#include "engine/scene/DamageTracker.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::DamageTracker;
using engine::PixelRect;

constexpr int kWidth = 400; // pixels of the target
constexpr int kHeight = 700;

// A frame: the items and, beside them, the pixels each covers. Sprites here are 20 × 20 pixel
// quads whose bounds are their position.
struct Frame {
    engine::DrawList list;
    std::vector<PixelRect> bounds;

    Frame& sprite(int x, int y, const std::string& picture = "eggs.png") {
        engine::DrawQuad quad;
        quad.transform.tx = static_cast<float>(x);
        quad.transform.ty = static_cast<float>(y);
        quad.localRect = engine::Rect(0, 0, 20, 20);
        quad.textureFile = picture;
        list.add(quad);
        bounds.push_back(PixelRect{x, y, 20, 20});
        return *this;
    }
};

// Regions as {x, y, width, height}, comparable and printable.
using Regions = std::vector<std::array<int, 4>>;

Regions boxes(const std::vector<PixelRect>& rects) {
    Regions out;
    for (const PixelRect& r : rects) {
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

class DamageTrackerTest : public ::testing::Test {
protected:
    // Shows the frame and returns what it had to redraw.
    Regions show(const Frame& frame) {
        return boxes(tracker.update(frame.list.items(), frame.bounds, kWidth, kHeight));
    }
    DamageTracker tracker;
};

TEST_F(DamageTrackerTest, TheFirstFrameAndANewTargetSizeRedrawEverythingAnUnchangedListNothing) {
    EXPECT_EQ(show(scene()), Regions({{0, 0, kWidth, kHeight}}));
    EXPECT_EQ(show(scene()), Regions());
    EXPECT_EQ(show(scene()), Regions()) << "still nothing a frame later";
    const Frame frame = scene();
    EXPECT_EQ(boxes(tracker.update(frame.list.items(), frame.bounds, 800, 1400)),
              Regions({{0, 0, 800, 1400}}));
    tracker.invalidate();
    EXPECT_EQ(boxes(tracker.update(frame.list.items(), frame.bounds, 800, 1400)),
              Regions({{0, 0, 800, 1400}}))
        << "a target that lost its pixels";
}

TEST_F(DamageTrackerTest, AMovedSpriteRedrawsTheUnionOfWhereItWasAndWhereItIs) {
    show(scene());
    EXPECT_EQ(show(scene({190, "thrower.png", false})), Regions({{180, 600, 30, 20}}));
    EXPECT_EQ(show(scene({190, "thrower.png", false})), Regions());
    // Any change of what is drawn counts, not only of the position: the next frame of an
    // animation in place.
    EXPECT_EQ(show(scene({190, "thrower-blink.png", false})), Regions({{190, 600, 20, 20}}));
}

TEST_F(DamageTrackerTest, ChangesFarApartStaySeparateRegionsAndTouchingOnesMerge) {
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

TEST_F(DamageTrackerTest, AnItemAddedOrRemovedRedrawsOnlyItsOwnPixels) {
    show(scene());
    // An egg added between the row and the thrower shifts the thrower's place in the list.
    EXPECT_EQ(show(scene({180, "thrower.png", true})), Regions({{100, 400, 20, 20}}));
    EXPECT_EQ(show(scene()), Regions({{100, 400, 20, 20}})) << "and removed again";
}

// The guide's dots rebuilt after a touch move, one more of them, under a still sprite and an
// animated one: only the dots and the animated sprite are redrawn.
TEST_F(DamageTrackerTest, ItemsAddedInTheMiddleAreMatchedPastAndOnlyRealChangesRedrawn) {
    const auto frame = [](int dots, int dotX, const std::string& pose) {
        Frame f;
        f.sprite(0, 0, "background.png");
        for (int i = 0; i < dots; ++i) {
            f.sprite(dotX + 30 * i, 400 - 30 * i, "dot.png");
        }
        f.sprite(300, 100, "button.png");
        f.sprite(40, 600, pose);
        return f;
    };
    show(frame(3, 100, "thrower-1.png"));
    const Regions regions = show(frame(4, 101, "thrower-2.png"));
    Regions dots;
    for (int i = 0; i < 3; ++i) {
        dots.push_back({100 + 30 * i, 400 - 30 * i, 21, 20}); // where it was and where it is
    }
    dots.push_back({191, 310, 20, 20}); // the new one
    dots.push_back({40, 600, 20, 20});  // the thrower's next pose
    EXPECT_EQ(regions.size(), 5u) << "a diagonal line of dots stays apart, the button untouched";
    for (const auto& dot : dots) {
        EXPECT_NE(std::find(regions.begin(), regions.end(), dot), regions.end())
            << dot[0] << "," << dot[1];
    }
}

TEST_F(DamageTrackerTest, ManyScatteredChangesBecomeAFewRegionsCoveringAllOfThem) {
    Frame before;
    Frame after;
    for (int i = 0; i < 40; ++i) {
        before.sprite(9 * i, 15 * i);
        after.sprite(9 * i, 15 * i, "lit.png");
    }
    show(before);
    const Regions regions = show(after);
    EXPECT_LE(regions.size(), 16u);
    for (int i = 0; i < 40; ++i) {
        const bool covered = std::any_of(regions.begin(), regions.end(), [i](const auto& r) {
            return r[0] <= 9 * i && 9 * i + 20 <= r[0] + r[2] && r[1] <= 15 * i &&
                   15 * i + 20 <= r[1] + r[3];
        });
        EXPECT_TRUE(covered) << "sprite " << i;
    }
    for (size_t a = 0; a < regions.size(); ++a) {
        for (size_t b = a + 1; b < regions.size(); ++b) {
            const auto& r = regions[a];
            const auto& o = regions[b];
            EXPECT_FALSE(r[0] < o[0] + o[2] && o[0] < r[0] + r[2] && r[1] < o[1] + o[3] &&
                         o[1] < r[1] + r[3])
                << "regions overlap";
        }
    }
}

TEST_F(DamageTrackerTest, PixelsDrawnOverTheFrameAreRedrawnOnceTheNextFrame) {
    show(scene());
    tracker.markDirty({0, 680, 60, 30}); // reaches below the target: clipped
    EXPECT_EQ(show(scene()), Regions({{0, 680, 60, 20}}));
    EXPECT_EQ(show(scene()), Regions());
}

} // namespace
