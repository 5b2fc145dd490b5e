// The TMX reader: what it reads from a good map, and the error (with one log line) that
// every kind of broken map gets.
#include "engine/readers/TmxReader.h"

#include "engine/base/Log.h"
#include "tests/engine/readers/TmxTestMaps.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using engine::TmxError;
using engine::TmxReader;
using tmxtest::layerData;
using tmxtest::mapText;

// Counts the error lines written while it lives.
class LogCounter {
public:
    // The sink holds a pointer to this object, so the counter must stay where it was built. Lines
    // are not passed on to the previous sink while it lives.
    LogCounter() {
        _previous = engine::setLogSink(
            [this](engine::LogLevel level, const std::string&, const std::string&) {
                if (level == engine::LogLevel::Error) {
                    ++errors;
                }
            });
    }
    // Puts the previous sink back, so no later log line reaches a counter that is gone.
    ~LogCounter() { engine::setLogSink(_previous); }
    int errors = 0;

private:
    engine::LogSink _previous;
};

// Repeats the ids 0 to 8, which are the empty cell and the eight tiles of the test tileset, so
// every valid id occurs in a map of 80 tiles.
std::vector<uint32_t> ramp(size_t count) {
    std::vector<uint32_t> ids(count);
    for (size_t i = 0; i < count; ++i) {
        ids[i] = static_cast<uint32_t>(i % 9);
    }
    return ids;
}

TEST(TmxReader, ReadsSizeTilesAndTilesetOfAGoodMap) {
    const std::vector<uint32_t> ids = ramp(80);
    LogCounter log;
    const engine::TmxResult result = TmxReader::readString(mapText(8, 10, layerData(ids)));
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.map.width, 8);
    EXPECT_EQ(result.map.height, 10);
    EXPECT_EQ(result.map.tiles, ids);
    // Tiles are stored row by row: column 3 of row 2 is index 2 × 8 + 3 = 19, which holds 19 % 9 =
    // 1.
    EXPECT_EQ(result.map.tileAt(3, 2), ids[2 * 8 + 3]);
    EXPECT_EQ(result.map.tilesetName, "tileset");
    EXPECT_EQ(result.map.tileCount, 8);
    EXPECT_EQ(log.errors, 0);
}

TEST(TmxReader, TakesTheTileCountFromTheImageWhenTheTilesetDoesNotSayIt) {
    // 264 × 132 pixels of 66-pixel tiles: 4 × 2 tiles.
    const auto result = TmxReader::readString(
        mapText(8, 10, layerData(ramp(80)), R"(encoding="base64" compression="zlib")", ""));
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.map.tileCount, 8);
}

TEST(TmxReader, TileCountsBeyondWhatIdsCanNameAreCapped) {
    // This must equal the image element that mapText writes, character for character. The loop
    // below searches for it, and if it were not found, replace would throw.
    const std::string image = R"(<image source="tileset.png" width="264" height="132"/>)";
    const struct {
        const char* why;
        std::string tileset;
        std::string image;
    } cases[] = {
        {"an image of 2e9 × 2e9 pixels", "",
         R"(<image source="tileset.png" width="2000000000" height="2000000000"/>)"},
        {"a tilecount of 2^31 - 1", R"( tilecount="2147483647")", image},
    };
    // With 66-pixel tiles the huge image would hold about 30 million tiles in each direction, a
    // product far beyond 32 bits, so the count has to be limited without overflowing. The second
    // case leaves the image alone and gives the large number directly. Both maps still load,
    // because their ids are within range.
    for (const auto& c : cases) {
        std::string text = mapText(8, 10, layerData(ramp(80)),
                                   R"(encoding="base64" compression="zlib")", c.tileset);
        text.replace(text.find(image), image.size(), c.image);
        const auto result = TmxReader::readString(text);
        ASSERT_TRUE(result.ok()) << c.why << ": " << result.message;
        EXPECT_EQ(result.map.tileCount, TmxReader::kMaxTileCount) << c.why;
    }
}

TEST(TmxReader, ReadsTheWorkedExampleOfLevelOne) {
    // The line breaks and spaces around the base64 text are part of the example, and the reader
    // has to skip them.
    const auto result = TmxReader::readString(
        mapText(8, 10, "\n   eJxjZ2BgYAdiRihmhmIWKGaAyuNSg64eXS0DEfJDGQAAc7gAcg==\n  "));
    ASSERT_TRUE(result.ok()) << result.message;
    const std::vector<uint32_t> firstRows = {7, 7, 1, 1, 3, 3, 4, 4, 0, 7, 7, 1, 1, 3, 3, 4,
                                             3, 3, 4, 4, 7, 7, 1, 1, 0, 3, 4, 4, 7, 7, 1, 1};
    // The first 32 ids are the top four rows of eight.
    EXPECT_EQ(std::vector<uint32_t>(result.map.tiles.begin(), result.map.tiles.begin() + 32),
              firstRows);
    // The other 80 - 32 = 48 cells are empty.
    EXPECT_EQ(std::count(result.map.tiles.begin() + 32, result.map.tiles.end(), 0u), 48);
}

struct BrokenMap {
    const char* why;
    std::string text;
    TmxError error;
};

// Most cases change one thing in an otherwise good map of 8 × 10 tiles, so that the expected error
// can only come from that change.
std::vector<BrokenMap> brokenMaps() {
    const std::string zlib = R"(encoding="base64" compression="zlib")";
    const std::string good = tmxtest::zlibCompress(tmxtest::tileBytes(ramp(80)));
    std::string badChecksum = good;
    // A zlib stream ends with a checksum of the unpacked data, so changing the last byte leaves
    // the tile data intact and makes only the check fail.
    badChecksum.back() = static_cast<char>(badChecksum.back() ^ 0x55);
    std::vector<uint32_t> flipped = ramp(80);
    flipped[5] = 0x80000001u; // horizontally flipped tile 1
    std::vector<uint32_t> above = ramp(80);
    above[79] = 9; // the tileset has 8 tiles
    // Five base64 characters leave one over after a group of four, and its six bits cannot make a
    // byte. Empty data counts as a stream cut short, not as a bad one. The counts 79 and 81 lie on
    // either side of the required 80. The last case gives no tilecount, so id 9 is measured
    // against the 4 × 2 tiles of the image.
    return {
        {"empty text", "", TmxError::NotXml},
        {"not XML at all", "level 1: 7 7 1 1", TmxError::NotXml},
        {"XML cut in the middle", mapText(8, 10, layerData(ramp(80))).substr(0, 120),
         TmxError::NotXml},
        {"another root element", "<tileset name=\"tileset\"/>", TmxError::NoMap},
        {"width zero", mapText(0, 10, layerData({})), TmxError::BadSize},
        {"height not a number", "<map width=\"8\" height=\"ten\"/>", TmxError::BadSize},
        {"height missing", "<map width=\"8\"/>", TmxError::BadSize},
        {"negative width", mapText(-8, 10, layerData({})), TmxError::BadSize},
        {"absurd width", mapText(100000, 10, layerData({})), TmxError::BadSize},
        {"too many tiles in all", mapText(4096, 4096, layerData({})), TmxError::BadSize},
        {"no layer", "<map width=\"8\" height=\"10\"><tileset/></map>", TmxError::NoLayer},
        {"layer without data", "<map width=\"8\" height=\"10\"><layer/></map>", TmxError::NoLayer},
        {"csv encoding", mapText(8, 10, "0,1,2", R"(encoding="csv")"),
         TmxError::UnsupportedEncoding},
        {"plain XML tiles", mapText(8, 10, "<tile gid=\"1\"/>", ""), TmxError::UnsupportedEncoding},
        {"gzip compression",
         mapText(8, 10, layerData(ramp(80)), R"(encoding="base64" compression="gzip")"),
         TmxError::UnsupportedCompression},
        {"no compression", mapText(8, 10, layerData(ramp(80)), R"(encoding="base64")"),
         TmxError::UnsupportedCompression},
        {"character outside base64", mapText(8, 10, "eJxj*2BgYA==", zlib), TmxError::BadBase64},
        {"data after padding", mapText(8, 10, "eJ==xjZ2", zlib), TmxError::BadBase64},
        {"one character too many", mapText(8, 10, "eJxjZ", zlib), TmxError::BadBase64},
        {"empty data", mapText(8, 10, "\n  ", zlib), TmxError::TruncatedZlib},
        {"base64 of text, not zlib",
         mapText(8, 10, tmxtest::base64Encode("just some words here"), zlib), TmxError::BadZlib},
        {"broken checksum", mapText(8, 10, tmxtest::base64Encode(badChecksum), zlib),
         TmxError::BadZlib},
        {"zlib stream cut short",
         mapText(8, 10, tmxtest::base64Encode(good.substr(0, good.size() / 2)), zlib),
         TmxError::TruncatedZlib},
        {"fewer tile ids", mapText(8, 10, layerData(ramp(79))), TmxError::WrongTileCount},
        {"more tile ids", mapText(8, 10, layerData(ramp(81))), TmxError::WrongTileCount},
        {"flip bits", mapText(8, 10, layerData(flipped)), TmxError::BadTileId},
        {"id above the tileset", mapText(8, 10, layerData(above)), TmxError::BadTileId},
        {"id above the image's tiles", mapText(8, 10, layerData(above), zlib, ""),
         TmxError::BadTileId},
    };
}

TEST(TmxReader, GivesEveryBrokenMapItsErrorAndOneLogLine) {
    for (const BrokenMap& broken : brokenMaps()) {
        // A new counter for each map starts at zero, and it restores the sink before the next one
        // is installed.
        LogCounter log;
        const engine::TmxResult result = TmxReader::readString(broken.text);
        EXPECT_EQ(result.error, broken.error)
            << broken.why << ": got " << engine::tmxErrorName(result.error) << " ("
            << result.message << ")";
        EXPECT_FALSE(result.message.empty()) << broken.why;
        // A map that fails late, for example on its last tile id, must not hand out the tiles read
        // up to then.
        EXPECT_TRUE(result.map.tiles.empty()) << broken.why;
        EXPECT_EQ(log.errors, 1) << broken.why;
    }
}

} // namespace
