// Decompressing the base64-decoded bytes of a tile layer whose decoded size is known (four
// bytes per tile), never writing past that size: zlib, gzip and zstd streams.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace leveltools {

enum class LayerCompression { None, Zlib, Gzip, Zstd };

// The compression named by a <data> element's "compression" attribute ("" when there is none);
// false for a name Tiled does not write.
bool compressionNamed(const std::string& name, LayerCompression& compression);

// Decompresses input into out, which holds exactly expectedSize bytes on success. On failure
// returns false with a short description in error ("the zstd stream is corrupt", "the data
// holds 312 bytes, 320 expected").
bool decompressLayer(LayerCompression compression, const std::vector<uint8_t>& input,
                     size_t expectedSize, std::vector<uint8_t>& out, std::string& error);

} // namespace leveltools
