/*
 * Steps an SDL application by hand, so a test decides exactly when each frame runs. Input skips
 * SDL's event queue: an event is built from a design point, handed straight to the application and
 * followed by one frame, so its effect can be checked on return. Mouse positions and colour
 * lookups share one conversion from design points to pixels, so a click and a colour read at the
 * same point meet the same pixel.
 */
#include "tests/sdl/OffscreenGame.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/director/EngineState.h"
#include "platform/sdl/SdlDisplay.h"
#include "testing/GameProcessState.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace sdl_test {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// Called from the constructor's initialiser list, so the drivers are chosen and both global states
// are fresh before the application is constructed.
platform_sdl::SdlApplicationOptions gameOptions(const ScratchFolder& folder,
                                                const OffscreenFrame& frame) {
    useDummyDrivers();
    engine::resetEngineState();
    pellora::testing::resetGameProcessState();
    platform_sdl::SdlApplicationOptions options = offscreenOptions(folder, frame);
    options.resourceRoot = PELLORA_RESOURCE_ROOT;
    return options;
}

} // namespace

OffscreenGame::OffscreenGame(const ScratchFolder& folder, const OffscreenFrame& frame,
                             float pixelsPerPoint)
    : _folder(folder), _pixelsPerPoint(pixelsPerPoint), _frameHeight(frame.height),
      _app(std::make_unique<platform_sdl::SdlApplication>(gameOptions(folder, frame))) {}

// The global states are reset while the application still exists, then the context goes before the
// application. The pool is drained last, to free whatever the earlier steps left in it.
OffscreenGame::~OffscreenGame() {
    engine::resetEngineState();
    pellora::testing::resetGameProcessState();
    _context = nullptr;
    _app.reset();
    engine::AutoreleasePool::current().drain();
}

bool OffscreenGame::createContext() {
    _context = pellora::Context::create();
    return _context != nullptr;
}

void OffscreenGame::frames(int count) {
    for (int i = 0; i < count; ++i) {
        _app->runFrame(kFrameSeconds);
    }
}

int OffscreenGame::pixelX(const engine::Vec2& point) const {
    return static_cast<int>(point.x * _pixelsPerPoint);
}

int OffscreenGame::pixelY(const engine::Vec2& point) const {
    // Design y grows upwards and pixel y downwards: at 1.5 pixels a point on a 720-pixel frame, y
    // 420 gives 720 - 630 = 90.
    return static_cast<int>(static_cast<float>(_frameHeight) - point.y * _pixelsPerPoint);
}

void OffscreenGame::mouse(Uint32 type, const engine::Vec2& point) {
    SDL_Event event{};
    event.type = type;
    // SDL_Event is a union, so the position must go into the member that matches the type.
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = pixelX(point);
        event.motion.y = pixelY(point);
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = pixelX(point);
        event.button.y = pixelY(point);
    }
    _app->handleEvent(event);
    frames(1);
}

void OffscreenGame::click(const engine::Vec2& point) {
    mouse(SDL_MOUSEBUTTONDOWN, point);
    mouse(SDL_MOUSEBUTTONUP, point);
}

void OffscreenGame::hover(const engine::Vec2& point) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    // The button state stays zero from the initialisation above, which sets this apart from the
    // drag that mouse() sends.
    event.motion.x = pixelX(point);
    event.motion.y = pixelY(point);
    _app->handleEvent(event);
    frames(1);
}

platform_sdl::SurfacePtr OffscreenGame::shown() {
    return platform_sdl::captureRenderer(_app->display().renderer());
}

platform_sdl::SurfacePtr OffscreenGame::picture(const std::string& name) {
    const std::string path = _folder.file(name);
    EXPECT_TRUE(platform_sdl::saveScreenshot(_app->display().renderer(), path));
    if (const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR")) {
        // The target folder must already exist: this form of copy_file throws when it fails.
        std::filesystem::copy_file(path, std::filesystem::path(dir) / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    return shown();
}

engine::Color4B OffscreenGame::at(const SDL_Surface& frame, const engine::Vec2& point) const {
    return platform_sdl::surfacePixel(frame, pixelX(point), pixelY(point));
}

} // namespace sdl_test
