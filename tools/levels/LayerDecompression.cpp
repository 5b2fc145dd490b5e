/*
 * Unpacks a layer's bytes and accepts them only when they give exactly the expected size. The
 * caller turns the attribute's text into a LayerCompression with compressionNamed, then hands it
 * to decompressLayer, which sends zlib and gzip to the engine's inflate and zstd to a streaming
 * loop here. All paths report failure alike: false, with the reason as text in error. After a
 * failure out may hold a partial result, so it counts only when the answer is true.
 */
#include "tools/levels/LayerDecompression.h"

#include "engine/readers/ZlibInflate.h"

#include <climits>
#include <zstd.h>

namespace leveltools {

namespace {

std::string sizeMismatch(size_t produced, size_t expected) {
    return "the data holds " + std::string(produced > expected ? "more than " : "") +
           std::to_string(produced) + " bytes, " + std::to_string(expected) + " expected";
}

// zlib and gzip streams through the engine's bounded inflate, its answers in words.
bool inflateStream(const std::vector<uint8_t>& input, size_t expectedSize,
                   engine::InflateWrapper wrapper, const char* name, std::vector<uint8_t>& out,
                   std::string& error) {
    // zlib counts its buffers in unsigned int. The >= leaves room for expectedSize + 1 to fit that
    // type as well.
    if (input.size() > UINT_MAX || expectedSize >= UINT_MAX) {
        error = "the layer is too large";
        return false;
    }
    switch (engine::inflateZlib(input, expectedSize, out, wrapper)) {
    case engine::InflateResult::Ok:
        return true;
    case engine::InflateResult::TooShort:
    case engine::InflateResult::TooLong:
        error = sizeMismatch(out.size(), expectedSize);
        return false;
    case engine::InflateResult::Truncated:
        error = std::string("the ") + name + " stream stops before its end";
        return false;
    // A broken stream shares the message after the switch, which also answers for a value outside
    // the enum.
    case engine::InflateResult::Broken:
        break;
    }
    error = std::string("the data is not a valid ") + name + " stream";
    return false;
}

bool decompressZstd(const std::vector<uint8_t>& input, size_t expectedSize,
                    std::vector<uint8_t>& out, std::string& error) {
    // One byte more than expected: a stream that is too long shows itself by filling it, and
    // nothing is written beyond. For 80 tiles the buffer has 321 bytes, and a position of 321
    // means too much data.
    out.assign(expectedSize + 1, 0);
    ZSTD_DStream* stream = ZSTD_createDStream();
    if (stream == nullptr) {
        error = "zstd cannot start";
        return false;
    }
    ZSTD_inBuffer in{input.data(), input.size(), 0};
    ZSTD_outBuffer output{out.data(), out.size(), 0};
    // Zero means that a frame is complete and flushed. Starting at 1 makes empty input, for which
    // the loop never runs, count as a stream that stops early.
    size_t status = 1;
    // Frames follow one another until the input is used up; each call either consumes input
    // or fills output, so the loop ends.
    while (in.pos < in.size && output.pos < output.size) {
        status = ZSTD_decompressStream(stream, &output, &in);
        if (ZSTD_isError(status)) {
            break;
        }
    }
    // Freed before the checks, so that each return below leaves nothing behind; the error name
    // needs only the status code.
    ZSTD_freeDStream(stream);
    out.resize(output.pos);
    if (ZSTD_isError(status)) {
        error = std::string("the zstd stream is corrupt (") + ZSTD_getErrorName(status) + ")";
        return false;
    }
    // Tested before status, because a stream cut off by the full buffer usually has an unfinished
    // frame as well and would otherwise be called truncated.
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

// Names are matched exactly, so "ZLIB" is refused; on false, compression keeps its old value.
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
        // Raw bytes have no end mark or checksum, so their count is the only thing to test.
        if (input.size() != expectedSize) {
            error = sizeMismatch(input.size(), expectedSize);
            return false;
        }
        out = input;
        return true;
    case LayerCompression::Zlib:
        return inflateStream(input, expectedSize, engine::InflateWrapper::Zlib, "zlib", out, error);
    case LayerCompression::Gzip:
        return inflateStream(input, expectedSize, engine::InflateWrapper::Gzip, "gzip", out, error);
    case LayerCompression::Zstd:
        return decompressZstd(input, expectedSize, out, error);
    }
    return false;
}

} // namespace leveltools
