// PNG files read straight into smaller pictures: sizes, box-filtered colours, edges against
// transparency, and the files left to the general loader or refused.
#include "platform/sdl/SdlScaledPngDecode.h"

#include "tests/sdl/SdlTestSupport.h"

#include <SDL.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using platform_sdl::decodeScaledPng;
using platform_sdl::ScaledPng;

struct Rgba {
    int r, g, b, a;
};

Rgba pixelAt(const SDL_Surface& surface, int x, int y) {
    const auto* p = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

::testing::AssertionResult isRgba(const Rgba& actual, const Rgba& expected, int tolerance = 1) {
    if (std::abs(actual.r - expected.r) <= tolerance &&
        std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance &&
        std::abs(actual.a - expected.a) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << ")";
}

class SdlScaledPngDecodeTest : public ::testing::Test {
protected:
    sdl_test::ScratchFolder folder;
};

TEST_F(SdlScaledPngDecodeTest, EachPicturePixelIsTheMeanOfTheFilePixelsItCovers) {
    // 64 x 32: a red 32 x 32 block on the left; on the right, one-pixel columns alternating
    // white and black.
    const std::string file = folder.file("stripes.png");
    std::vector<sdl_test::FilledRect> rects{{0, 0, 32, 32, 255, 0, 0, 255}};
    for (int x = 32; x < 64; ++x) {
        const uint8_t v = x % 2 == 0 ? 255 : 0;
        rects.push_back({x, 0, 1, 32, v, v, v, 255});
    }
    sdl_test::writePicture(file, 64, 32, rects);

    struct Case {
        float scale;
        int width, height;
    };
    for (const Case& c : {Case{0.75f, 48, 24}, Case{0.5f, 32, 16}, Case{0.375f, 24, 12}}) {
        SCOPED_TRACE(c.scale);
        const ScaledPng decoded = decodeScaledPng(file, c.scale);
        ASSERT_TRUE(decoded.surface) << decoded.error;
        EXPECT_EQ(decoded.fileWidth, 64);
        EXPECT_EQ(decoded.fileHeight, 32);
        EXPECT_EQ(decoded.surface->w, c.width);
        EXPECT_EQ(decoded.surface->h, c.height);
        EXPECT_TRUE(isRgba(pixelAt(*decoded.surface, c.width / 4, c.height / 2), {255, 0, 0, 255}));
        // Half scale averages each white and black pair; other scales mix them unevenly
        // column by column, but every column is a grey between them, never a bare sample.
        const Rgba stripe = pixelAt(*decoded.surface, c.width - 3, c.height - 1);
        if (c.scale == 0.5f) {
            EXPECT_TRUE(isRgba(stripe, {128, 128, 128, 255}));
        } else {
            EXPECT_GT(stripe.r, 40);
            EXPECT_LT(stripe.r, 215);
        }
    }
}

TEST_F(SdlScaledPngDecodeTest, EdgesAgainstTransparencyKeepTheirColourAndFadeOut) {
    // An opaque green block over the left 5 of 8 columns; beside it transparent pixels that
    // keep a red colour, which must not show through.
    const std::string file = folder.file("edge.png");
    sdl_test::writePicture(file, 8, 8, {{0, 0, 8, 8, 255, 0, 0, 0}, {0, 0, 5, 8, 0, 200, 0, 255}});
    const ScaledPng decoded = decodeScaledPng(file, 0.5f);
    ASSERT_TRUE(decoded.surface) << decoded.error;
    // Column 2 covers file columns 4 (green) and 5 (transparent): half visible, still green.
    EXPECT_TRUE(isRgba(pixelAt(*decoded.surface, 2, 1), {0, 200, 0, 128}));
    // Column 3 is wholly transparent and takes its neighbour's colour, so filtering it next
    // to the edge does not darken the sprite.
    EXPECT_TRUE(isRgba(pixelAt(*decoded.surface, 3, 1), {0, 200, 0, 0}));
}

TEST_F(SdlScaledPngDecodeTest, OtherFilesAreLeftToTheGeneralLoaderAndBrokenOnesAreRefused) {
    const std::string bitmap = folder.file("picture.bmp");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_SaveBMP(surface, bitmap.c_str());
    SDL_FreeSurface(surface);
    const ScaledPng other = decodeScaledPng(bitmap, 0.5f);
    EXPECT_FALSE(other.surface);
    EXPECT_EQ(other.error, "") << "not a PNG: the general loader reads it";
    EXPECT_EQ(decodeScaledPng(folder.file("absent.png"), 0.5f).error, "")
        << "the general loader names what is wrong with a missing file";

    const std::string cut = folder.file("cut.png");
    sdl_test::writePicture(cut, 64, 64,
                           {{0, 0, 64, 64, 10, 20, 30, 255}, {5, 5, 9, 9, 1, 2, 3, 4}});
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
    const ScaledPng broken = decodeScaledPng(cut, 0.5f);
    EXPECT_FALSE(broken.surface);
    EXPECT_NE(broken.error, "");
}

} // namespace
