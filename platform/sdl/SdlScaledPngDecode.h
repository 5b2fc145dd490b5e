// Reads a PNG file straight into a smaller picture, row by row: the file's pixels are never
// held whole, so a 2048 x 2048 atlas kept at three quarters costs its 9.4 MB texture and a few
// rows, not the 16.8 MB of its full size on top.
//
// Each file pixel is spread over the (at most two) picture pixels it overlaps along each side,
// by the share of its area in them (a box filter), with colour weighted by alpha, so a
// transparent neighbour darkens no edge; picture pixels left fully transparent are then given
// their visible neighbours' colour (bleedIntoTransparentPixels), as full-size pictures are.
#pragma once

#include "platform/sdl/SdlSurface.h"

#include <string>

struct SDL_Surface;

namespace platform_sdl {

struct ScaledPng {
    // RGBA32, scale times the file's size along each side (rounded, at least 1 pixel); none
    // when the file is not a PNG read here (then error says why, or is empty for a file this
    // reader leaves to the general loader: not a PNG, or interlaced).
    SurfacePtr surface;
    int fileWidth = 0; // pixels
    int fileHeight = 0;
    std::string error;
};

// scale in (0, 1]. Safe on any thread.
ScaledPng decodeScaledPng(const std::string& fullPath, float scale);

// A side of the picture of a file's side at scale: rounded, at least a pixel.
int scaledPictureSide(int fileSide, float scale);
// The size of a PNG file this reader reads (pixels); false for any other file (not a PNG,
// interlaced, broken).
bool readablePngSize(const std::string& fullPath, int& width, int& height);
// Reads the PNG file into a picture that already exists (RGBA32, no larger than the file,
// such as the pixels of a texture): rows straight in at the file's size, spread as above when
// smaller, then the edge bleed. Returns why it failed, empty when it did not. Safe on any
// thread.
std::string decodePngInto(const std::string& fullPath, SDL_Surface& picture);

} // namespace platform_sdl
