// Inflating a zlib stream whose decoded size is known in advance (the tile layer of a map),
// without ever writing past the expected size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

enum class InflateResult {
    Ok,
    Broken,    // not a zlib stream, or a corrupt one (bad header, data or checksum)
    Truncated, // the stream stops before its end
    TooShort,  // the stream ends with fewer bytes than expected
    TooLong,   // the stream holds more bytes than expected
};

// The wrapper around the deflate data: the game's maps use zlib; tools also read gzip.
enum class InflateWrapper { Zlib, Gzip };

// Inflates input into out, which receives exactly expectedSize bytes on Ok.
InflateResult inflateZlib(const std::vector<uint8_t>& input, size_t expectedSize,
                          std::vector<uint8_t>& out, InflateWrapper wrapper = InflateWrapper::Zlib);

} // namespace engine
