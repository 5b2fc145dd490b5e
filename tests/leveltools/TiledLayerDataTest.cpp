// Tile layers in each encoding Tiled writes, and the ways such data goes wrong.
#include "tools/levels/TiledLayerData.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>
#include <zlib.h>
#include <zstd.h>

namespace {

using leveltools::LayerData;

// Packs one list of ids in several layer encodings, hands each to readLayerData as a parsed data
// element and compares the ids or the error text that comes back. littleEndian turns the ids into
// bytes, deflated or zstdPacked may compress them, and base64Data wraps the result in an element
// for read. The broken cases cut, lengthen or mislabel the same bytes. One id, 0x80000003, has its
// top bit set, so it comes back right only if all 32 bits are kept.
const std::vector<uint32_t> kIds = {0, 1, 2, 8, 0, 7, 0x80000003u, 5};

std::vector<uint8_t> littleEndian(const std::vector<uint32_t>& ids) {
    std::vector<uint8_t> bytes;
    for (uint32_t id : ids) {
        // The lowest byte goes first: 0x80000003 becomes 03 00 00 80, and the eight ids make 32
        // bytes.
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<uint8_t>(id >> shift));
        }
    }
    return bytes;
}

std::string base64(const std::vector<uint8_t>& bytes) {
    static const char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Three bytes make four characters. Bytes missing from the last group count as zero, and
        // '=' stands in for the characters they would have filled: 32 bytes end with a group of
        // two and one '=', 28 bytes with a group of one and two.
        uint32_t group = bytes[i] << 16;
        group |= i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0;
        group |= i + 2 < bytes.size() ? bytes[i + 2] : 0;
        text += kAlphabet[group >> 18 & 63];
        text += kAlphabet[group >> 12 & 63];
        text += i + 1 < bytes.size() ? kAlphabet[group >> 6 & 63] : '=';
        text += i + 2 < bytes.size() ? kAlphabet[group & 63] : '=';
    }
    return text;
}

// windowBits 15 writes a zlib stream, 15 + 16 a gzip one.
std::vector<uint8_t> deflated(const std::vector<uint8_t>& raw, int windowBits) {
    z_stream stream{};
    deflateInit2(&stream, 6, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound needs the initialised stream, so it comes after deflateInit2. With that much
    // room a single deflate call with Z_FINISH can write the whole stream, and no loop is needed.
    std::vector<uint8_t> out(deflateBound(&stream, raw.size()) + 32);
    stream.next_in = const_cast<Bytef*>(raw.data());
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // Cuts the buffer to the bytes really written; the spare room would otherwise follow the
    // stream as trailing zeros.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::vector<uint8_t> zstdPacked(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> out(ZSTD_compressBound(raw.size()));
    // ZSTD_compress gets the full bound as its capacity and returns the packed size, to which the
    // buffer is then cut.
    out.resize(ZSTD_compress(out.data(), out.size(), raw.data(), raw.size(), 3));
    return out;
}

// The data element must be the root of the text. It belongs to the local document, so it is valid
// only during the call to readLayerData.
LayerData read(const std::string& dataElement, size_t count = kIds.size()) {
    tinyxml2::XMLDocument document;
    EXPECT_EQ(document.Parse(dataElement.c_str()), tinyxml2::XML_SUCCESS) << dataElement;
    return leveltools::readLayerData(*document.RootElement(), count);
}

// An empty compression name leaves the attribute out altogether. The line breaks and spaces around
// the text are deliberate: the reader has to skip them before it decodes.
std::string base64Data(const char* compression, const std::vector<uint8_t>& bytes) {
    const std::string attribute =
        *compression ? std::string(" compression=\"") + compression + "\"" : "";
    return "<data encoding=\"base64\"" + attribute + ">\n   " + base64(bytes) + "\n  </data>";
}

TEST(TiledLayerData, EveryEncodingTiledWritesGivesTheSameIds) {
    const std::vector<uint8_t> raw = littleEndian(kIds);
    const struct {
        const char* name;
        std::string element;
    } cases[] = {
        {"xml", "<data><tile/><tile gid=\"1\"/><tile gid=\"2\"/><tile gid=\"8\"/><tile/>"
                "<tile gid=\"7\"/><tile gid=\"2147483651\"/><tile gid=\"5\"/></data>"},
        {"csv", "<data encoding=\"csv\">\n0,1,2,8,\n0,7,2147483651,5\n</data>"},
        {"base64", base64Data("", raw)},
        {"zlib", base64Data("zlib", deflated(raw, 15))},
        {"gzip", base64Data("gzip", deflated(raw, 15 + 16))},
        {"zstd", base64Data("zstd", zstdPacked(raw))},
    };
    for (const auto& c : cases) {
        const LayerData data = read(c.element);
        EXPECT_TRUE(data.ok()) << c.name << ": " << data.error;
        EXPECT_EQ(data.gids, kIds) << c.name;
    }
}

TEST(TiledLayerData, BrokenDataIsRefusedWithWhatIsWrong) {
    const std::vector<uint8_t> raw = littleEndian(kIds);
    std::vector<uint8_t> cutZstd = zstdPacked(raw);
    // Cut by a few bytes, the stream still starts correctly and fails only for want of its end,
    // unlike the raw bytes passed as zstd below, which count as corrupt.
    cutZstd.resize(cutZstd.size() - 3);
    std::vector<uint8_t> cutGzip = deflated(raw, 15 + 16);
    cutGzip.resize(cutGzip.size() / 2);
    std::vector<uint8_t> longer = raw;
    // Four zero bytes are one more id, 36 bytes in place of 32, so the stream itself is sound and
    // only its length is wrong.
    longer.insert(longer.end(), 4, 0);
    // Fields and tiles are numbered from 1 in the messages: in "0,1,,8" the empty one is field 3.
    // 4294967296 is one more than 32 bits can hold. A zlib stream labelled gzip is refused, so the
    // attribute decides the format, not the bytes.
    const struct {
        std::string element;
        const char* message;
    } cases[] = {
        {"<data encoding=\"csv\">0,1,2,8,0,7,3</data>",
         "CSV data: 7 tile ids where the layer needs 8"},
        {"<data encoding=\"csv\">0,1,2,8,0,7,3,5,6</data>",
         "CSV data: 9 tile ids where the layer needs 8"},
        {"<data encoding=\"csv\">0,1,,8,0,7,3,5</data>", "CSV data: field 3 is \"\""},
        {"<data encoding=\"csv\">0,1,-2,8,0,7,3,5</data>", "CSV data: field 3 is \"-2\""},
        {"<data encoding=\"csv\">0,1,4294967296,8,0,7,3,5</data>", "not a tile id"},
        {"<data><tile gid=\"x\"/></data>", "XML data: tile 1 has the gid \"x\""},
        {"<data><tile/></data>", "XML data: 1 tile ids where the layer needs 8"},
        {"<data encoding=\"base64\">@@@@</data>", "base64 data: the text is not base64"},
        {base64Data("", std::vector<uint8_t>(raw.begin(), raw.end() - 4)),
         "base64 data: the data holds 28 bytes, 32 expected"},
        {base64Data("zlib", deflated(longer, 15)), "base64 zlib data: the data holds more than"},
        {base64Data("gzip", cutGzip), "base64 gzip data: the gzip stream stops before its end"},
        {base64Data("gzip", deflated(raw, 15)), "base64 gzip data: the data is not a valid gzip"},
        {base64Data("zstd", cutZstd), "base64 zstd data: the zstd stream stops before its end"},
        {base64Data("zstd", raw), "base64 zstd data: the zstd stream is corrupt"},
        {base64Data("lz4", raw), "unknown compression \"lz4\""},
        {"<data encoding=\"hex\">00</data>", "unknown layer data encoding \"hex\""},
        {"<data encoding=\"csv\"><chunk x=\"0\" y=\"0\" width=\"16\" "
         "height=\"16\">0</chunk></data>",
         "an infinite map"},
    };
    for (const auto& c : cases) {
        const LayerData data = read(c.element);
        EXPECT_FALSE(data.ok()) << c.element;
        // The expected text may stand anywhere in the error, so a case can give just the part that
        // matters.
        EXPECT_NE(data.error.find(c.message), std::string::npos)
            << c.element << "\n  gives: " << data.error;
    }
}

} // namespace
