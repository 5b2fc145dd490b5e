// Decoding level maps of any size into a grid for a board: taller maps are cut to the
// board, narrower ones keep their width, broken ones give nothing.
#include "Classes/level/LevelMapDecoder.h"

#include "engine/base/Log.h"
#include "tests/engine/readers/TmxTestMaps.h"

#include <gtest/gtest.h>

namespace pellora {
namespace {

struct LogLines {
    LogLines() {
        previous = engine::setLogSink(
            [this](engine::LogLevel level, const std::string&, const std::string&) {
                (level == engine::LogLevel::Error ? errors : warnings) += 1;
            });
    }
    ~LogLines() { engine::setLogSink(previous); }
    int errors = 0;
    int warnings = 0;
    engine::LogSink previous;
};

// Row r of the map holds tile id (r mod 8) + 1 in every column.
std::string stripedMap(int width, int height) {
    std::vector<uint32_t> ids;
    for (int r = 0; r < height; ++r) {
        ids.insert(ids.end(), static_cast<size_t>(width), static_cast<uint32_t>(r % 8 + 1));
    }
    return tmxtest::mapText(width, height, tmxtest::layerData(ids));
}

TEST(LevelMapDecoder, MapTallerThanTheBoardKeepsTheRowsThatFitAndLogsOnce) {
    LogLines log;
    const auto grid = decodeLevelMap(stripedMap(8, 30), 12, "a tall map");
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->size(), 8u);
    for (const auto& column : *grid) {
        ASSERT_EQ(column.size(), 12u);
        for (size_t r = 0; r < 12; ++r) {
            EXPECT_EQ(column[r], r % 8);
        }
    }
    EXPECT_EQ(log.warnings, 1);
    EXPECT_EQ(log.errors, 0);
}

TEST(LevelMapDecoder, ShorterAndNarrowerMapsFillTheRestWithEmptyCells) {
    LogLines log;
    const auto grid = decodeLevelMap(stripedMap(3, 2), 5, "a small map");
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->size(), 3u);
    EXPECT_EQ((*grid)[2], (std::vector<uint8_t>{0, 1, kEmptyCell, kEmptyCell, kEmptyCell}));
    EXPECT_EQ(log.warnings + log.errors, 0);
}

TEST(LevelMapDecoder, BrokenMapGivesNothingAndOneErrorLine) {
    LogLines log;
    EXPECT_FALSE(decodeLevelMap("", 12, "level 0"));
    EXPECT_FALSE(decodeLevelMap(tmxtest::mapText(8, 10, "\n  AAAA\n"), 12, "level 0"));
    EXPECT_EQ(log.errors, 2);
}

} // namespace
} // namespace pellora
