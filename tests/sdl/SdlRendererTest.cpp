// The SDL renderer on an offscreen surface, fed draw lists directly: the mapping from design
// points to pixels, turned atlas regions, transforms, tint and opacity, labels, batching.
#include "platform/sdl/SdlRenderer.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/scene/DrawList.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlEdgeBleed.h"
#include "platform/sdl/SdlFontCache.h"
#include "platform/sdl/SdlScreenshot.h"
#include "tests/sdl/SdlTestSupport.h"

#include <cmath>
#include <cstring>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::AffineTransform;
using engine::Color4B;
using engine::Rect;
using platform_sdl::SdlDisplay;
using platform_sdl::SdlRenderer;
using platform_sdl::SdlTextureCache;
using sdl_test::turnedClockwise;

// The fixture atlas, 40 × 16 pixels. Its picture is 16 × 8 pixels, green on its left half and
// blue on its right half; it is stored once as it is and once turned 90° clockwise (then its
// left half lies along the top of its 8 × 16 region). A white 8 × 8 square beside them.
const Rect kPicture(0, 0, 16, 8);
const Rect kTurnedPicture(20, 0, 8, 16);
const Rect kWhite(30, 0, 8, 8);

AffineTransform translation(float x, float y) {
    AffineTransform t;
    t.tx = x;
    t.ty = y;
    return t;
}

class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdl_test::writePicture(atlas, 40, 16,
                               {{0, 0, 8, 8, 0, 255, 0, 255},
                                {8, 0, 8, 8, 0, 0, 255, 255},
                                {20, 0, 8, 8, 0, 255, 0, 255},
                                {20, 8, 8, 8, 0, 0, 255, 255},
                                {30, 0, 8, 8, 255, 255, 255, 255}});
        // 480 × 720 pixels for a 320 × 480 design: 1.5 pixels per point.
        display = SdlDisplay::openOffscreen(480, 720);
        ASSERT_TRUE(display);
        view = engine::View::createWithFrameSize("test", engine::Size(480, 720));
        view->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::FIXED_HEIGHT);
        fonts.setDefaultFont(sdl_test::testFontPath());
        renderer = std::make_unique<SdlRenderer>(display->renderer(), fonts);
        renderer->setView(view);
    }
    void TearDown() override {
        renderer.reset();
        view = nullptr;
        engine::AutoreleasePool::current().drain();
    }

    engine::DrawQuad quad(const AffineTransform& transform, const Rect& region, bool rotated,
                          Color4B color = {255, 255, 255, 255}) const {
        engine::DrawQuad q;
        q.transform = transform;
        q.localRect = Rect(0, 0, 32, 16);
        q.textureFile = atlas;
        q.textureRect = region;
        q.rotated = rotated;
        q.color = color;
        return q;
    }
    // The pixel shown at a design point.
    Color4B at(float x, float y) {
        if (!frame) {
            frame = platform_sdl::captureRenderer(display->renderer());
        }
        return platform_sdl::surfacePixel(*frame, static_cast<int>(x * 1.5f),
                                          static_cast<int>(720 - y * 1.5f));
    }

    sdl_test::ScratchFolder folder;
    std::string atlas = folder.file("atlas.png");
    std::unique_ptr<SdlDisplay> display;
    engine::RefPtr<engine::View> view;
    platform_sdl::SdlFontCache fonts;
    std::unique_ptr<SdlRenderer> renderer;
    platform_sdl::SurfacePtr frame;
};

MATCHER_P3(IsRgb, r, g, b, "") {
    return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

TEST_F(SdlRendererTest, DrawsEveryItemWhereItsTransformPutsIt) {
    engine::DrawList list;
    engine::DrawRect red;
    red.localRect = Rect(0, 0, 40, 40);
    red.color = {255, 0, 0, 255};
    list.add(red);
    list.add(quad(translation(100, 100), kPicture, false));
    list.add(quad(translation(100, 200), kTurnedPicture, true));
    list.add(quad(turnedClockwise(90, 200, 300), kPicture, false));
    list.add(quad(translation(200, 100), kWhite, false, {255, 0, 0, 128}));
    engine::DrawQuad mirrored = quad(translation(100, 300), kPicture, false);
    mirrored.flippedX = true;
    list.add(mirrored);
    list.add(quad(turnedClockwise(30, 250, 400), kPicture, false));
    renderer->render(list);

    // Design y is up: the rectangle at the origin lands at the bottom-left of the frame.
    EXPECT_THAT(at(20, 20), IsRgb(255, 0, 0));
    EXPECT_THAT(at(20, 460), IsRgb(0, 0, 0));
    // The picture reads left to right, stored as it is or turned in the atlas.
    EXPECT_THAT(at(108, 108), IsRgb(0, 255, 0));
    EXPECT_THAT(at(124, 108), IsRgb(0, 0, 255));
    EXPECT_THAT(at(108, 208), IsRgb(0, 255, 0));
    EXPECT_THAT(at(124, 208), IsRgb(0, 0, 255));
    // Turned 90° clockwise about its origin: its left half now lies above its right half.
    EXPECT_THAT(at(208, 292), IsRgb(0, 255, 0));
    EXPECT_THAT(at(208, 276), IsRgb(0, 0, 255));
    EXPECT_THAT(at(224, 308), IsRgb(0, 0, 0)) << "nothing is left where it stood unturned";
    // White tinted red at half opacity over black.
    EXPECT_THAT(at(208, 108), IsRgb(128, 0, 0));
    // Mirrored: blue on the left.
    EXPECT_THAT(at(108, 308), IsRgb(0, 0, 255));
    EXPECT_THAT(at(124, 308), IsRgb(0, 255, 0));
    // Turned 30° clockwise about (250, 400): the end of its long axis sinks to the right.
    const float r = 30 * static_cast<float>(M_PI) / 180.0f;
    EXPECT_THAT(
        at(250 + 28 * std::cos(r) + 8 * std::sin(r), 400 - 28 * std::sin(r) + 8 * std::cos(r)),
        IsRgb(0, 0, 255));
    EXPECT_THAT(
        at(250 + 4 * std::cos(r) + 8 * std::sin(r), 400 - 4 * std::sin(r) + 8 * std::cos(r)),
        IsRgb(0, 255, 0));

    EXPECT_EQ(renderer->lastFrameStats().quads, 7);
    EXPECT_EQ(renderer->textures().size(), 1u) << "the atlas is loaded once";
}

TEST_F(SdlRendererTest, ConsecutiveItemsOnOneTextureGoOutInOneCall) {
    engine::DrawList list;
    engine::DrawRect rect;
    rect.localRect = Rect(0, 0, 10, 10);
    list.add(rect);
    list.add(rect);
    list.add(quad(translation(100, 100), kPicture, false));
    list.add(quad(translation(100, 150), kWhite, false));
    list.add(quad(translation(100, 200), kPicture, false));
    list.add(rect);
    list.add(quad(translation(100, 250), kPicture, false));
    renderer->render(list);
    // Two rectangles, three quads of the atlas, a rectangle, a quad.
    EXPECT_EQ(renderer->lastFrameStats().quads, 7);
    EXPECT_EQ(renderer->lastFrameStats().geometryCalls, 4);
    EXPECT_EQ(renderer->textures().size(), 1u) << "the atlas is loaded once";
}

TEST_F(SdlRendererTest, LabelsAreAlignedInTheirBoxAndTinted) {
    engine::DrawList list;
    engine::DrawLabel label;
    label.transform = translation(40, 200);
    label.box = Rect(0, 0, 240, 40);
    label.lines = {"WWWW", "WWWW"};
    label.fontSize = 16;
    label.lineHeight = 20;
    label.hAlignment = engine::TextHAlignment::RIGHT;
    label.color = {255, 255, 0, 255};
    list.add(label);
    renderer->render(list);
    frame = platform_sdl::captureRenderer(display->renderer());

    // Where the text lands: the bounding box of every lit pixel, in design points.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    bool yellowOnly = true;
    for (int y = 0; y < frame->h; ++y) {
        for (int x = 0; x < frame->w; ++x) {
            const Color4B c = platform_sdl::surfacePixel(*frame, x, y);
            if (c.r + c.g + c.b == 0) {
                continue;
            }
            yellowOnly = yellowOnly && c.b == 0 && std::abs(c.r - c.g) <= 2;
            minX = std::min(minX, x / 1.5f);
            maxX = std::max(maxX, x / 1.5f);
            minY = std::min(minY, (720 - y) / 1.5f);
            maxY = std::max(maxY, (720 - y) / 1.5f);
        }
    }
    ASSERT_LT(minX, maxX) << "the label drew nothing";
    EXPECT_TRUE(yellowOnly);
    EXPECT_NEAR(maxX, 280, 3) << "right-aligned to the box's right edge";
    EXPECT_GT(minX, 120) << "two short lines, not stretched over the box";
    EXPECT_GT(minY, 200 - 1);
    EXPECT_LT(maxY, 240 + 1);
    EXPECT_GT(maxY - minY, 25) << "two lines, one under the other";
    EXPECT_EQ(renderer->labels().size(), 1u) << "both lines share one texture";
}

TEST_F(SdlRendererTest, RedrawingOnlyWhatChangedGivesTheFrameADrawingOfEverythingGives) {
    // Overlapping, turned, half-transparent items and a label: a moved item uncovers parts
    // of those below it and covers others.
    const auto frameWith = [this](float x, float turn) {
        engine::DrawList list;
        engine::DrawRect backdrop;
        backdrop.localRect = Rect(0, 0, 320, 480);
        backdrop.color = {40, 60, 80, 255};
        list.add(backdrop);
        list.add(quad(translation(100, 100), kPicture, false));
        list.add(quad(turnedClockwise(turn, x, 110), kPicture, false, {255, 255, 255, 160}));
        list.add(quad(translation(120, 104), kWhite, false, {255, 0, 0, 128}));
        engine::DrawLabel label;
        label.transform = translation(x, 90);
        label.box = Rect(0, 0, 60, 20);
        label.lines = {"W"};
        label.fontSize = 16;
        label.lineHeight = 20;
        label.color = {255, 255, 0, 255};
        list.add(label);
        return list;
    };
    // A second of frames: the backdrop and the picture under the moving items stay the same
    // and become the composed background half-way.
    for (int frame = 0; frame < 60; ++frame) {
        renderer->render(frameWith(90 + 0.37f * frame, 0.6f * frame));
    }
    EXPECT_GT(renderer->lastFrameStats().regions, 0);
    EXPECT_LT(renderer->lastFrameStats().pixels, 480 * 720 / 10) << "only round the moved items";
    EXPECT_EQ(renderer->lastFrameStats().quads, 3)
        << "the moving quad, the square and the label over the background";
    const platform_sdl::SurfacePtr redrawn = platform_sdl::captureRenderer(display->renderer());
    renderer->invalidate();
    renderer->render(frameWith(90 + 0.37f * 59, 0.6f * 59));
    EXPECT_EQ(renderer->lastFrameStats().pixels, 480 * 720);
    EXPECT_EQ(renderer->lastFrameStats().quads, 5);
    const platform_sdl::SurfacePtr whole = platform_sdl::captureRenderer(display->renderer());
    ASSERT_TRUE(redrawn && whole);
    int differing = 0;
    for (int y = 0; y < whole->h; ++y) {
        for (int x = 0; x < whole->w; ++x) {
            differing += platform_sdl::surfacePixel(*redrawn, x, y) !=
                         platform_sdl::surfacePixel(*whole, x, y);
        }
    }
    EXPECT_EQ(differing, 0);

    renderer->render(frameWith(90 + 0.37f * 59, 0.6f * 59));
    EXPECT_EQ(renderer->lastFrameStats().regions, 0) << "an unchanged frame draws nothing";
    EXPECT_TRUE(renderer->changedRegions().empty());
}

TEST_F(SdlRendererTest, TexturesKeptAtTheShownScaleHoldFewerPixelsAndDrawInTheSamePlaces) {
    // Art of 2 pixels a point shown at 1.5: textures at three quarters of their files.
    engine::Director::getInstance().setContentScaleFactor(2.0f);
    renderer->setTexturesAtShownScale(true);
    renderer->prepareTextures({atlas});
    engine::DrawList list;
    list.add(quad(translation(100, 100), kPicture, false));
    list.add(quad(translation(100, 200), kTurnedPicture, true));
    renderer->render(list);
    engine::Director::getInstance().setContentScaleFactor(1.0f);

    const SdlTextureCache::Picture picture = renderer->textures().picture(atlas);
    EXPECT_EQ(picture.width, 40) << "regions stay in the file's pixels";
    int width = 0;
    int height = 0;
    SDL_QueryTexture(picture.texture, nullptr, nullptr, &width, &height);
    EXPECT_EQ(width, 30);
    EXPECT_EQ(height, 12);
    EXPECT_THAT(at(106, 108), IsRgb(0, 255, 0));
    EXPECT_THAT(at(126, 108), IsRgb(0, 0, 255));
    EXPECT_THAT(at(106, 208), IsRgb(0, 255, 0));
    EXPECT_THAT(at(126, 208), IsRgb(0, 0, 255));
}

TEST_F(SdlRendererTest, InAWindowUprightQuadsLandOnWholePixelsAndRedrawOnlyWhenTheyReachTheNext) {
    // Art of 1.5 pixels a point shown at 1.5: the white square is 8 × 8 pixels on the target.
    engine::Director::getInstance().setContentScaleFactor(1.5f);
    renderer->setTexturesAtShownScale(true);
    renderer->setSnapToPixels(true);
    const auto frameAt = [this](float x) {
        engine::DrawList list;
        engine::DrawQuad square = quad(translation(x, 100), kWhite, false);
        square.localRect = Rect(0, 0, 8 / 1.5f, 8 / 1.5f);
        list.add(square);
        return list;
    };
    renderer->render(frameAt(100)); // pixels 150 to 157
    // A fifth of a point is 0.3 pixels: still shown at pixel 150.
    renderer->render(frameAt(100.2f));
    EXPECT_EQ(renderer->lastFrameStats().regions, 0);
    frame = platform_sdl::captureRenderer(display->renderer());
    const int row = 720 - 104 * 3 / 2;
    for (const auto& [x, lit] : {std::pair{149, false}, {150, true}, {157, true}, {158, false}}) {
        EXPECT_EQ(platform_sdl::surfacePixel(*frame, x, row).r, lit ? 255 : 0) << x;
    }
    // 0.6 pixels: at pixel 151 now.
    renderer->render(frameAt(100.4f));
    EXPECT_GT(renderer->lastFrameStats().regions, 0);
    frame = platform_sdl::captureRenderer(display->renderer());
    for (const auto& [x, lit] : {std::pair{150, false}, {151, true}, {158, true}, {159, false}}) {
        EXPECT_EQ(platform_sdl::surfacePixel(*frame, x, row).r, lit ? 255 : 0) << x;
    }
    engine::Director::getInstance().setContentScaleFactor(1.0f);
}

TEST_F(SdlRendererTest, MissingPicturesAreSkippedAndLoggedOnce) {
    sdl_test::LogCapture log;
    engine::DrawList list;
    engine::DrawQuad missing = quad(translation(0, 0), kPicture, false);
    missing.textureFile = folder.file("missing.png");
    list.add(missing);
    list.add(quad(translation(100, 100), kPicture, false));
    renderer->render(list);
    renderer->render(list);
    EXPECT_THAT(at(108, 108), IsRgb(0, 255, 0)) << "the rest of the frame is drawn";
    EXPECT_EQ(log.count("missing.png"), 1u);
}

TEST_F(SdlRendererTest, AScreenSizedPictureFarIntoALargeAtlasShowsItsOwnPixels) {
    // Laid out like the 2x edition artwork: 2048 x 1024 pixels, the third 640 x 960 picture
    // green on its left half and blue on its right half, red everywhere else.
    const std::string wide = folder.file("wide.png");
    sdl_test::writePicture(wide, 2048, 1024,
                           {{0, 0, 2048, 1024, 255, 0, 0, 255},
                            {1285, 1, 320, 960, 0, 255, 0, 255},
                            {1605, 1, 320, 960, 0, 0, 255, 255}});
    for (const float x : {0.0f, -20.0f}) { // filling the target, and reaching past its edge
        engine::DrawList list;
        engine::DrawQuad picture = quad(translation(x, 0), Rect(1285, 1, 640, 960), false);
        picture.localRect = Rect(0, 0, 320, 480);
        picture.textureFile = wide;
        list.add(picture);
        renderer->render(list);
        frame.reset();
        EXPECT_THAT(at(x + 80, 240), IsRgb(0, 255, 0)) << x;
        EXPECT_THAT(at(x + 240, 240), IsRgb(0, 0, 255)) << x;
    }
}

TEST_F(SdlRendererTest, PreparedPicturesAreLoadedOnceBeforeTheyAreDrawn) {
    const std::string second = folder.file("second.png");
    sdl_test::writePicture(second, 8, 8, {{0, 0, 8, 8, 255, 0, 0, 255}});
    const std::string missing = folder.file("missing.png");
    sdl_test::LogCapture log;
    renderer->prepareTextures({atlas, second, missing, atlas});
    EXPECT_EQ(renderer->textures().picture(second).width, 8) << "drawn at once: waits for it";
    renderer->textures().finishDecoding();
    EXPECT_EQ(renderer->textures().size(), 3u) << "each file once, the missing one remembered";
    EXPECT_EQ(log.count("missing.png"), 1u);

    engine::DrawList list;
    list.add(quad(translation(100, 100), kPicture, false));
    renderer->render(list);
    EXPECT_THAT(at(108, 108), IsRgb(0, 255, 0));
    renderer->prepareTextures({missing});
    EXPECT_EQ(renderer->textures().size(), 3u);
    EXPECT_EQ(log.count("missing.png"), 1u) << "a failed picture is not tried again";
}

} // namespace

namespace {

TEST(SdlEdgeBleedTest, TransparentPixelsBesideAPictureTakeItsColourAndStayTransparent) {
    // 4 × 1: transparent, opaque red, transparent, transparent.
    platform_sdl::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, 4, 1, 32, SDL_PIXELFORMAT_RGBA32));
    auto* p = static_cast<uint8_t*>(surface->pixels);
    std::memset(p, 0, 16);
    p[4] = 255;
    p[7] = 255;
    platform_sdl::bleedIntoTransparentPixels(*surface);
    const auto pixel = [&](int x) { return platform_sdl::surfacePixel(*surface, x, 0); };
    EXPECT_EQ(pixel(0), Color4B(255, 0, 0, 0));
    EXPECT_EQ(pixel(1), Color4B(255, 0, 0, 255));
    EXPECT_EQ(pixel(2), Color4B(255, 0, 0, 0));
    EXPECT_EQ(pixel(3), Color4B(0, 0, 0, 0)) << "only the ring round the picture";
}

} // namespace
