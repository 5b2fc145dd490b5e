// Gives fully transparent pixels next to a picture the colour of their visible neighbours.
#include "platform/sdl/SdlEdgeBleed.h"

#include <SDL.h>
#include <cstdint>

namespace platform_sdl {

void bleedIntoTransparentPixels(SDL_Surface& surface) {
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32 || surface.w <= 0 || surface.h <= 0) {
        return;
    }
    SDL_LockSurface(&surface);
    const int width = surface.w;
    const int height = surface.h;
    auto* pixels = static_cast<uint8_t*>(surface.pixels);
    // In place: only visible pixels lend their colour (weighted by alpha), and a pixel given a
    // colour stays transparent, so it lends none to the next and a single ring of pixels round
    // each picture is filled (filtering reads no further), with no copy of the picture.
    const auto at = [&](int x, int y) { return pixels + y * surface.pitch + x * 4; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y)[3] != 0) {
                continue;
            }
            uint32_t r = 0, g = 0, b = 0, weight = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) {
                        continue;
                    }
                    const uint8_t* n = at(nx, ny);
                    r += n[0] * n[3];
                    g += n[1] * n[3];
                    b += n[2] * n[3];
                    weight += n[3];
                }
            }
            if (weight > 0) {
                uint8_t* p = at(x, y);
                p[0] = static_cast<uint8_t>(r / weight);
                p[1] = static_cast<uint8_t>(g / weight);
                p[2] = static_cast<uint8_t>(b / weight);
            }
        }
    }
    SDL_UnlockSurface(&surface);
}

} // namespace platform_sdl
