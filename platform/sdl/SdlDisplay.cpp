// Where frames are shown: a window or an offscreen surface.
#include "platform/sdl/SdlDisplay.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <cstring>
#include <filesystem>

namespace platform_sdl {

namespace {

const char* const kTag = "display";

// A Linux machine with a GPU has a render node of the kernel's graphics layer. Without one an
// accelerated renderer can only be a software rasteriser, and trying one is not free (Mesa's
// llvmpipe under Xvfb: about 65 ms and 75 MB of resident memory that stays).
bool mayHaveGpu() {
#ifdef __linux__
    std::error_code ignored;
    return std::filesystem::exists("/dev/dri", ignored);
#else
    return true;
#endif
}

// Whether an accelerated renderer draws on the processor after all: GL through a software
// rasteriser.
bool isSoftwareRasteriser(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        return true;
    }
    if (std::strncmp(info.name, "opengl", 6) != 0) {
        return false; // another API: a GPU's
    }
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name) {
        return true;
    }
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (std::strstr(name, software)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::unique_ptr<SdlDisplay> SdlDisplay::openWindow(const std::string& title, int width, int height,
                                                   bool forceAccelerated) {
    std::unique_ptr<SdlDisplay> display(new SdlDisplay());
    display->_window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (!display->_window) {
        engine::logError(kTag, "cannot open a %d x %d window: %s", width, height, SDL_GetError());
        return nullptr;
    }
    if (forceAccelerated || mayHaveGpu()) {
        display->_renderer = SDL_CreateRenderer(
            display->_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        display->_accelerated = display->_renderer != nullptr;
        if (display->_renderer &&
            ((!forceAccelerated && isSoftwareRasteriser(display->_renderer)) ||
             !display->fitFrameTarget())) {
            display->dropFrameTarget();
            SDL_DestroyRenderer(display->_renderer);
            display->_renderer = nullptr;
            display->_accelerated = false;
        }
        if (display->_renderer) {
            return display;
        }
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

bool SdlDisplay::fitFrameTarget() {
    if (!_accelerated) {
        return false;
    }
    SDL_SetRenderTarget(_renderer, nullptr); // the output size is the target's while one is set
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    int targetWidth = 0;
    int targetHeight = 0;
    if (_frameTarget) {
        SDL_QueryTexture(_frameTarget, nullptr, nullptr, &targetWidth, &targetHeight);
        if (targetWidth == width && targetHeight == height) {
            SDL_SetRenderTarget(_renderer, _frameTarget);
            return false;
        }
        dropFrameTarget();
    }
    _frameTarget = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     width, height);
    if (!_frameTarget || SDL_SetRenderTarget(_renderer, _frameTarget) != 0) {
        engine::logError(kTag, "cannot draw into a %d x %d texture: %s", width, height,
                         SDL_GetError());
        dropFrameTarget();
        return false;
    }
    SDL_SetTextureBlendMode(_frameTarget, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    return true;
}

void SdlDisplay::showFrameTarget() {
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_RenderCopy(_renderer, _frameTarget, nullptr, nullptr);
    SDL_RenderPresent(_renderer);
    SDL_SetRenderTarget(_renderer, _frameTarget);
}

void SdlDisplay::dropFrameTarget() {
    if (_frameTarget) {
        SDL_DestroyTexture(_frameTarget);
        _frameTarget = nullptr;
    }
}

SdlDisplay::~SdlDisplay() {
    dropFrameTarget();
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
    SDL_RenderFlush(_renderer);
    if (_frameTarget) {
        if (!regions.empty()) {
            showFrameTarget();
        }
    } else if (_window && !regions.empty()) {
        SDL_UpdateWindowSurfaceRects(_window, regions.data(), static_cast<int>(regions.size()));
    }
}

void SdlDisplay::presentAll() {
    SDL_RenderFlush(_renderer);
    if (_frameTarget) {
        showFrameTarget();
    } else if (_window) {
        SDL_UpdateWindowSurface(_window);
    }
}

} // namespace platform_sdl
