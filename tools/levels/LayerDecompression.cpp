#include "tools/levels/LayerDecompression.h"

#include <climits>
#include <zlib.h>
#include <zstd.h>

namespace leveltools {

namespace {

std::string sizeMismatch(size_t produced, size_t expected) {
    return "the data holds " + std::string(produced > expected ? "more than " : "") +
           std::to_string(produced) + " bytes, " + std::to_string(expected) + " expected";
}

// zlib and gzip streams: windowBits 15 reads the zlib wrapper, 15 + 16 the gzip one.
bool inflateStream(const std::vector<uint8_t>& input, size_t expectedSize, int windowBits,
                   const char* name, std::vector<uint8_t>& out, std::string& error) {
    if (input.size() > UINT_MAX || expectedSize >= UINT_MAX) {
        error = "the layer is too large";
        return false;
    }
    // One spare byte tells a stream that goes on past the expected size from one that ends
    // exactly there.
    out.assign(expectedSize + 1, 0);
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK) {
        error = "zlib cannot start";
        return false;
    }
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int status = Z_OK;
    while (status == Z_OK) {
        status = inflate(&stream, Z_FINISH);
    }
    const size_t produced = out.size() - stream.avail_out;
    inflateEnd(&stream);
    out.resize(produced);
    if (status == Z_STREAM_END && produced == expectedSize) {
        return true;
    }
    if (status == Z_STREAM_END || produced > expectedSize) {
        error = sizeMismatch(produced, expectedSize);
    } else if (status == Z_BUF_ERROR) {
        error = std::string("the ") + name + " stream stops before its end";
    } else {
        error = std::string("the data is not a valid ") + name + " stream";
    }
    return false;
}

bool decompressZstd(const std::vector<uint8_t>& input, size_t expectedSize,
                    std::vector<uint8_t>& out, std::string& error) {
    out.assign(expectedSize + 1, 0);
    ZSTD_DStream* stream = ZSTD_createDStream();
    if (stream == nullptr) {
        error = "zstd cannot start";
        return false;
    }
    ZSTD_inBuffer in{input.data(), input.size(), 0};
    ZSTD_outBuffer output{out.data(), out.size(), 0};
    size_t status = 1;
    // Frames follow one another until the input is used up; each call either consumes input
    // or fills output, so the loop ends.
    while (in.pos < in.size && output.pos < output.size) {
        status = ZSTD_decompressStream(stream, &output, &in);
        if (ZSTD_isError(status)) {
            break;
        }
    }
    ZSTD_freeDStream(stream);
    out.resize(output.pos);
    if (ZSTD_isError(status)) {
        error = std::string("the zstd stream is corrupt (") + ZSTD_getErrorName(status) + ")";
        return false;
    }
    if (output.pos > expectedSize) {
        error = sizeMismatch(output.pos, expectedSize);
        return false;
    }
    if (status != 0) {
        error = "the zstd stream stops before its end";
        return false;
    }
    if (output.pos != expectedSize) {
        error = sizeMismatch(output.pos, expectedSize);
        return false;
    }
    return true;
}

} // namespace

bool compressionNamed(const std::string& name, LayerCompression& compression) {
    if (name.empty()) {
        compression = LayerCompression::None;
    } else if (name == "zlib") {
        compression = LayerCompression::Zlib;
    } else if (name == "gzip") {
        compression = LayerCompression::Gzip;
    } else if (name == "zstd") {
        compression = LayerCompression::Zstd;
    } else {
        return false;
    }
    return true;
}

bool decompressLayer(LayerCompression compression, const std::vector<uint8_t>& input,
                     size_t expectedSize, std::vector<uint8_t>& out, std::string& error) {
    switch (compression) {
    case LayerCompression::None:
        if (input.size() != expectedSize) {
            error = sizeMismatch(input.size(), expectedSize);
            return false;
        }
        out = input;
        return true;
    case LayerCompression::Zlib:
        return inflateStream(input, expectedSize, 15, "zlib", out, error);
    case LayerCompression::Gzip:
        return inflateStream(input, expectedSize, 15 + 16, "gzip", out, error);
    case LayerCompression::Zstd:
        return decompressZstd(input, expectedSize, out, error);
    }
    return false;
}

} // namespace leveltools
