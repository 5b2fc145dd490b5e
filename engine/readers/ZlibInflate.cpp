#include "engine/readers/ZlibInflate.h"

#include <climits>
#include <zlib.h>

namespace engine {

InflateResult inflateZlib(const std::vector<uint8_t>& input, size_t expectedSize,
                          std::vector<uint8_t>& out, InflateWrapper wrapper) {
    if (input.size() > UINT_MAX || expectedSize >= UINT_MAX) {
        return InflateResult::Broken;
    }
    // One spare byte tells a stream that goes on past the expected size from one that
    // ends exactly there.
    out.assign(expectedSize + 1, 0);
    z_stream stream{};
    // Window bits 15 read the zlib wrapper, 15 + 16 the gzip one.
    const int windowBits = wrapper == InflateWrapper::Gzip ? 15 + 16 : 15;
    if (inflateInit2(&stream, windowBits) != Z_OK) {
        return InflateResult::Broken;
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
    if (produced > expectedSize) {
        return InflateResult::TooLong;
    }
    if (status == Z_STREAM_END) {
        return produced == expectedSize ? InflateResult::Ok : InflateResult::TooShort;
    }
    if (status == Z_BUF_ERROR) {
        return InflateResult::Truncated; // input used up before the end of the stream
    }
    return InflateResult::Broken;
}

} // namespace engine
