// Gives fully transparent pixels next to a picture the colour of their visible neighbours.
// Filtering blends a texel with its neighbours; with straight alpha a transparent neighbour
// of (0, 0, 0, 0) would darken every edge of a scaled sprite into a grey seam.
#pragma once

struct SDL_Surface;

namespace platform_sdl {

// The surface must be SDL_PIXELFORMAT_RGBA32. Alpha is left as it is.
void bleedIntoTransparentPixels(SDL_Surface& surface);

} // namespace platform_sdl
