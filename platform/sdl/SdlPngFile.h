// Writing a surface as a PNG file the way every output of ours is written: encoded in memory,
// then through the engine's atomic writer of outputs (engine/platform/AtomicFileWriter.h), so
// that only a regular file or nothing at the path is replaced and a failed write leaves the
// path as it was.
#pragma once

#include <string>

struct SDL_Surface;

namespace platform_sdl {

// False with a one-line reason in error (nothing logged).
bool writePngFile(SDL_Surface* surface, const std::string& pngPath, std::string& error);

} // namespace platform_sdl
