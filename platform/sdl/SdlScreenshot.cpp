// Writing what a renderer shows into a PNG file.
#include "platform/sdl/SdlScreenshot.h"

#include "engine/base/Log.h"
#include "platform/sdl/SdlPngFile.h"

#include <SDL.h>

namespace platform_sdl {

namespace {
const char* const kTag = "screenshot";
}

// The size comes from the renderer's output in pixels, and the null rectangle below reads that
// whole area. Call it before presenting the frame, since SDL leaves the back buffer's contents
// undefined afterwards.
SurfacePtr captureRenderer(SDL_Renderer* renderer) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        engine::logError(kTag, "the renderer has no picture to capture: %s", SDL_GetError());
        return nullptr;
    }
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    // The surface is tested first, so a failed allocation never reaches its pixels; its own pitch
    // is passed because rows may be padded.
    if (!surface || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                         surface->pitch) != 0) {
        engine::logError(kTag, "cannot read the picture back: %s", SDL_GetError());
        return nullptr;
    }
    return surface;
}

// Expects four bytes per pixel; a point outside gives transparent black. With a pitch of 40, pixel
// (3, 2) starts at byte 2 * 40 + 3 * 4 = 92.
engine::Color4B surfacePixel(const SDL_Surface& surface, int x, int y) {
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) {
        return {0, 0, 0, 0};
    }
    const auto* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
    Uint32 value = 0;
    // Copying the bytes avoids an unaligned or aliased read; SDL_GetRGBA then picks the channels
    // by the surface's own format.
    SDL_memcpy(&value, row + x * 4, sizeof(value));
    engine::Color4B color;
    SDL_GetRGBA(value, surface.format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

bool saveScreenshot(SDL_Renderer* renderer, const std::string& pngPath) {
    SurfacePtr surface = captureRenderer(renderer);
    // captureRenderer has already logged the reason.
    if (!surface) {
        return false;
    }
    std::string error;
    if (!writePngFile(surface.get(), pngPath, error)) {
        engine::logError(kTag, "%s", error.c_str());
        return false;
    }
    engine::logInfo(kTag, "wrote %s (%d x %d)", pngPath.c_str(), surface->w, surface->h);
    return true;
}

} // namespace platform_sdl
