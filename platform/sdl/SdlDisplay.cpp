// Where frames are shown: a window or an offscreen surface.
#include "platform/sdl/SdlDisplay.h"

#include "engine/base/Log.h"

#include <SDL.h>

namespace platform_sdl {

namespace {
// Makes the pixel target that frames are drawn into, together with its software renderer, and
// copies finished frames to the screen. Each factory fills in either the window or the surface,
// and the later methods tell the two apart by whether the window is set. Drawing goes through the
// renderer; a window shows it only once present or presentAll has flushed the renderer and updated
// the window surface.
const char* const kTag = "display";
}

std::unique_ptr<SdlDisplay> SdlDisplay::openWindow(const std::string& title, int width,
                                                   int height) {
    // Owned from the start, so a return on failure lets the destructor release whatever had been
    // made by then.
    std::unique_ptr<SdlDisplay> display(new SdlDisplay());
    display->_window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (!display->_window) {
        engine::logError(kTag, "cannot open a %d x %d window: %s", width, height, SDL_GetError());
        return nullptr;
    }
    // SDL's software renderer draws into the window's own surface, which keeps its pixels
    // from frame to frame: a frame redraws and presents only what changed, and a game at rest
    // costs next to nothing. The surface is the system's shared-memory image, not one made
    // through a GL context.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    display->_renderer = SDL_CreateRenderer(display->_window, -1, SDL_RENDERER_SOFTWARE);
    if (!display->_renderer) {
        engine::logError(kTag, "cannot draw into the window: %s", SDL_GetError());
        return nullptr;
    }
    return display;
}

std::unique_ptr<SdlDisplay> SdlDisplay::openOffscreen(int width, int height) {
    std::unique_ptr<SdlDisplay> display(new SdlDisplay());
    display->_surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (display->_surface) {
        display->_renderer = SDL_CreateSoftwareRenderer(display->_surface);
    }
    // One test covers both failures: without a surface no renderer was attempted, so the pointer
    // is still null.
    if (!display->_renderer) {
        engine::logError(kTag, "cannot make a %d x %d offscreen surface: %s", width, height,
                         SDL_GetError());
        return nullptr;
    }
    return display;
}

SdlDisplay::~SdlDisplay() {
    // The renderer goes first because it draws into the window's or the surface's pixels. Each
    // handle is tested, since a factory can give up with only some of them made.
    if (_renderer) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    if (_surface) {
        SDL_FreeSurface(_surface);
    }
}

engine::Size SdlDisplay::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

engine::Vec2 SdlDisplay::windowPointToPixels(float x, float y) const {
    if (!_window) {
        return {x, y};
    }
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    const engine::Size pixels = pixelSize();
    // A window without area would mean dividing by zero, so the point is returned unscaled.
    // Otherwise each axis is scaled by drawable over window size: x = 100 in a window 800 units
    // wide with 1600 pixels gives 200.
    if (windowWidth <= 0 || windowHeight <= 0) {
        return {x, y};
    }
    return {x * pixels.width / static_cast<float>(windowWidth),
            y * pixels.height / static_cast<float>(windowHeight)};
}

engine::Vec2 SdlDisplay::normalisedPointToPixels(float x, float y) const {
    const engine::Size pixels = pixelSize();
    return {x * pixels.width, y * pixels.height};
}

void SdlDisplay::present(const std::vector<SDL_Rect>& regions) {
    // SDL queues draw commands; they must run before the surface is copied, or the window would
    // show stale pixels. Offscreen, the flush alone completes the frame in the surface.
    SDL_RenderFlush(_renderer);
    if (_window && !regions.empty()) {
        SDL_UpdateWindowSurfaceRects(_window, regions.data(), static_cast<int>(regions.size()));
    }
}

void SdlDisplay::presentAll() {
    SDL_RenderFlush(_renderer);
    if (_window) {
        SDL_UpdateWindowSurface(_window);
    }
}

} // namespace platform_sdl
