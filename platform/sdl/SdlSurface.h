// An owning pointer to an SDL surface.
#pragma once

#include <SDL_surface.h>
#include <memory>

namespace platform_sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

} // namespace platform_sdl
