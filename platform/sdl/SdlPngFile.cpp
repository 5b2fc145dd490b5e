/*
 * Encodes a surface as PNG into a byte vector, through an SDL stream whose callbacks work on
 * memory, and hands the finished bytes to the engine's atomic writer. The stream reaches its
 * MemorySink through a pointer to writePngFile's own stack, so it must be closed before that
 * function returns.
 */
#include "platform/sdl/SdlPngFile.h"

#include "engine/platform/AtomicFileWriter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform_sdl {
namespace {

// An SDL stream that appends to a byte vector (the position may be moved back, as an encoder
// may do to fill in a length).
struct MemorySink {
    std::vector<uint8_t>* bytes;
    size_t position = 0;
};

MemorySink& sinkOf(SDL_RWops* stream) {
    return *static_cast<MemorySink*>(stream->hidden.unknown.data1);
}

Sint64 sinkSize(SDL_RWops* stream) {
    return static_cast<Sint64>(sinkOf(stream).bytes->size());
}

// Any whence other than RW_SEEK_SET and RW_SEEK_CUR counts from the end. A position past the end
// is accepted; the next write fills the gap with zeros.
Sint64 sinkSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    MemorySink& sink = sinkOf(stream);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(sink.position)
                                                : static_cast<Sint64>(sink.bytes->size());
    if (base + offset < 0) {
        return SDL_SetError("seek before the start");
    }
    sink.position = static_cast<size_t>(base + offset);
    return static_cast<Sint64>(sink.position);
}

size_t sinkRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

size_t sinkWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    MemorySink& sink = sinkOf(stream);
    const size_t length = size * count;
    // Grows only when the write passes the end: with 100 bytes held, 4 written at position 8
    // replace bytes 8 to 11 and the size stays 100.
    if (sink.position + length > sink.bytes->size()) {
        sink.bytes->resize(sink.position + length);
    }
    std::memcpy(sink.bytes->data() + sink.position, data, length);
    sink.position += length;
    return count;
}

int sinkClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

} // namespace

bool writePngFile(SDL_Surface* surface, const std::string& pngPath, std::string& error) {
    std::vector<uint8_t> bytes;
    MemorySink sink{&bytes};
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        error = std::string("cannot encode ") + pngPath + ": " + SDL_GetError();
        return false;
    }
    stream->size = sinkSize;
    stream->seek = sinkSeek;
    stream->read = sinkRead;
    stream->write = sinkWrite;
    stream->close = sinkClose;
    stream->hidden.unknown.data1 = &sink;
    // The final 1 makes SDL_image close the stream, on failure too, so sinkClose frees it and
    // neither path below does.
    if (IMG_SavePNG_RW(surface, stream, 1) != 0) {
        error = std::string("cannot encode ") + pngPath + ": " + IMG_GetError();
        return false;
    }
    return engine::AtomicFileWriter::writeOutput(pngPath, bytes, error);
}

} // namespace platform_sdl
