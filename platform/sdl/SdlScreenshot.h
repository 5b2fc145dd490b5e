// Writing what a renderer shows into a PNG file, and reading it back as pixels.
#pragma once

#include "engine/math/Color.h"
#include "platform/sdl/SdlSurface.h"

#include <string>

struct SDL_Renderer;

namespace platform_sdl {

// The renderer's current target as a 32-bit RGBA surface; null (logged) on failure.
SurfacePtr captureRenderer(SDL_Renderer* renderer);
// The pixel at (x, y) of a surface from captureRenderer, origin at the top-left; transparent
// black outside the surface.
engine::Color4B surfacePixel(const SDL_Surface& surface, int x, int y);
// Writes the renderer's current target as a PNG file (SdlPngFile.h: over a regular file or
// nothing only); false (one line logged) on failure.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& pngPath);

} // namespace platform_sdl
