// The window drawn through an accelerated renderer (frames redrawn region by region into a
// target texture that keeps its pixels, presented whole) against SDL's software renderer: the
// same frames give the same pixels within a tolerance. No machine of ours has a GPU, so the
// accelerated renderer here is Mesa's software GL, forced, in a window of SDL's offscreen video
// driver (no display needed); without it the test is skipped.
#include "engine/base/AutoreleasePool.h"
#include "engine/director/View.h"
#include "engine/scene/DrawList.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlFontCache.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlScreenshot.h"
#include "tests/sdl/SdlTestSupport.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELLORA_LEAK_CHECKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PELLORA_LEAK_CHECKS 1
#endif
#ifdef PELLORA_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// While one lives, the leak checker ignores what is allocated.
struct IgnoredAllocations {
#ifdef PELLORA_LEAK_CHECKS
    IgnoredAllocations() {
        __lsan_disable();
    }
    ~IgnoredAllocations() {
        __lsan_enable();
    }
#endif
};

using engine::Rect;
using platform_sdl::SdlDisplay;
using platform_sdl::SdlRenderer;

constexpr int kWidth = 480; // pixels, for a 320 × 480 design: 1.5 pixels a point
constexpr int kHeight = 720;
// What a pixel may differ by anywhere (levels of 255 per channel).
constexpr int kFewLevels = 4;

// A second of a scene: a backdrop, a still row of pictures, a picture sliding and turning at
// 60 % opacity, a tinted square blinking and a label moving; the still part becomes the
// renderer's composed background half-way.
engine::DrawList frame(int index, const std::string& atlas) {
    engine::DrawList list;
    engine::DrawRect backdrop;
    backdrop.localRect = Rect(0, 0, 320, 480);
    backdrop.color = {40, 60, 80, 255};
    list.add(backdrop);
    const auto picture = [&](const engine::AffineTransform& at, engine::Color4B color) {
        engine::DrawQuad q;
        q.transform = at;
        q.localRect = Rect(0, 0, 32 / 1.5f, 16 / 1.5f); // a texel a pixel, as the game's art
        q.textureFile = atlas;
        q.textureRect = Rect(0, 0, 32, 16);
        q.color = color;
        list.add(q);
    };
    for (int i = 0; i < 6; ++i) {
        picture(sdl_test::turnedClockwise(0, 20 + 48.0f * i, 380), {255, 255, 255, 255});
    }
    picture(sdl_test::turnedClockwise(3.0f * index, 60 + 2.3f * index, 200 + 0.7f * index),
            {255, 255, 255, 153});
    if (index % 20 < 10) {
        picture(sdl_test::turnedClockwise(0, 200, 100), {255, 80, 80, 200});
    }
    engine::DrawLabel label;
    label.transform = sdl_test::turnedClockwise(0, 40 + 1.1f * index, 60);
    label.box = Rect(0, 0, 120, 20);
    label.lines = {"Pellora 42"};
    label.fontSize = 16;
    label.lineHeight = 20;
    label.color = {255, 255, 0, 255};
    list.add(label);
    return list;
}

class Drawn {
public:
    explicit Drawn(std::unique_ptr<SdlDisplay> display) : _display(std::move(display)) {
        _view = engine::View::createWithFrameSize("test", engine::Size(kWidth, kHeight));
        _view->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::FIXED_HEIGHT);
        _fonts.setDefaultFont(sdl_test::testFontPath());
        _renderer = std::make_unique<SdlRenderer>(_display->renderer(), _fonts);
        _renderer->setView(_view);
        _renderer->setSnapToPixels(true); // as a window draws
    }
    ~Drawn() {
        _renderer.reset();
        _view = nullptr;
        engine::AutoreleasePool::current().drain();
    }
    platform_sdl::SurfacePtr play(const std::string& atlas) {
        for (int i = 0; i < 60; ++i) {
            _renderer->render(frame(i, atlas));
            _display->present(_renderer->changedRegions());
        }
        return platform_sdl::captureRenderer(_display->renderer());
    }
    const SdlRenderer& renderer() const { return *_renderer; }

private:
    std::unique_ptr<SdlDisplay> _display;
    engine::RefPtr<engine::View> _view;
    platform_sdl::SdlFontCache _fonts;
    std::unique_ptr<SdlRenderer> _renderer;
};

TEST(SdlAcceleratedDisplayTest, RedrawsRegionsIntoItsTargetAsTheSoftwareRendererDrawsThem) {
    sdl_test::ScratchFolder folder;
    const std::string atlas = folder.file("atlas.png");
    sdl_test::writePicture(atlas, 40, 16,
                           {{0, 0, 16, 16, 0, 255, 0, 255}, {16, 0, 16, 16, 0, 0, 255, 255}});
    // The window's own video driver for this test only: SDL's offscreen driver, which makes GL
    // contexts without a display. The GL driver keeps allocations past its unload: they are
    // not this program's leaks.
    const IgnoredAllocations driver;
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1); // it would write below the home folder
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    struct Restore {
        ~Restore() {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        }
    } restore;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        GTEST_SKIP() << "no offscreen video driver: " << SDL_GetError();
    }
    std::unique_ptr<SdlDisplay> window = SdlDisplay::openWindow("test", kWidth, kHeight, true);
    if (!window || !window->frameTarget()) {
        GTEST_SKIP() << "no accelerated renderer with target textures: " << SDL_GetError();
    }
    Drawn accelerated(std::move(window));
    const platform_sdl::SurfacePtr shown = accelerated.play(atlas);
    EXPECT_LT(accelerated.renderer().lastFrameStats().pixels, kWidth * kHeight / 10)
        << "the last frame redrew only round what moved";
    Drawn software(SdlDisplay::openOffscreen(kWidth, kHeight));
    const platform_sdl::SurfacePtr expected = software.play(atlas);
    ASSERT_TRUE(shown && expected);
    ASSERT_EQ(shown->w, expected->w);
    ASSERT_EQ(shown->h, expected->h);

    // The two rasterise edges and blend by their own rules: a pixel may differ by a few
    // levels anywhere, and by more only on the edges of the turned picture: fewer than one
    // pixel in 2000 (here about 55 of 345,600).
    int differing = 0;
    int largest = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const engine::Color4B a = platform_sdl::surfacePixel(*shown, x, y);
            const engine::Color4B b = platform_sdl::surfacePixel(*expected, x, y);
            const int difference =
                std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            largest = std::max(largest, difference);
            differing += difference > kFewLevels;
        }
    }
    EXPECT_LE(differing, kWidth * kHeight / 2000) << "largest difference " << largest;
}

} // namespace
