// Writing what a renderer shows into a PNG file, and reading it back as pixels.
#pragma once

#include "engine/math/Color.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace platform_sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The renderer's current target as a 32-bit RGBA surface; null (logged) on failure.
SurfacePtr captureRenderer(SDL_Renderer* renderer);
// The pixel at (x, y) of a surface from captureRenderer, origin at the top-left; transparent
// black outside the surface.
engine::Color4B surfacePixel(const SDL_Surface& surface, int x, int y);
// Writes the renderer's current target as a PNG; false (logged) on failure.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& pngPath);

} // namespace platform_sdl
