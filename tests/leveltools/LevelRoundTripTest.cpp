// Every built-in level written as a Tiled map comes back as the same grid, passes the design
// rules, and stays readable by the game's own strict map reader.
#include "Classes/level/Levels.h"
#include "engine/readers/TmxReader.h"
#include "tools/levels/LevelImport.h"
#include "tools/levels/LevelMapText.h"
#include "tools/levels/TiledLevelExport.h"

#include <gtest/gtest.h>

namespace {

using leveltools::LevelMap;

LevelMap builtIn(int number) {
    const engine::TmxResult read = engine::TmxReader::readString(
        pellora::Levels::getInstance()->getLevel(number), "level " + std::to_string(number));
    EXPECT_TRUE(read.ok()) << number;
    return {read.map.width, read.map.height, read.map.tiles};
}

const leveltools::EggTileset kTileset{60, 60, 240, 120, ""};

TEST(LevelRoundTrip, EveryBuiltInLevelExportsAndImportsToItsOwnGrid) {
    const int count = pellora::Levels::getInstance()->getLevelCount();
    ASSERT_EQ(count, 600);
    for (int n = 1; n <= count; ++n) {
        const LevelMap level = builtIn(n);
        const std::string exported = leveltools::tiledLevelText(level, kTileset, "eggs.png");

        const leveltools::LevelImport back = leveltools::importLevelText(exported, ".");
        ASSERT_TRUE(back.error.empty()) << "level " << n << ": " << back.error;
        EXPECT_TRUE(back.faults.empty())
            << "level " << n << ": " << leveltools::describeFault(back.faults.front());
        EXPECT_EQ(back.map.ids, level.ids) << "level " << n;

        // The game reads both the exported file and the printed map text as the level.
        for (const std::string& text : {exported, leveltools::levelMapText(back.map)}) {
            const engine::TmxResult game = engine::TmxReader::readString(text);
            ASSERT_TRUE(game.ok()) << "level " << n << ": " << game.message;
            EXPECT_EQ(game.map.tiles, level.ids) << "level " << n;
        }
    }
}

TEST(LevelRoundTrip, PrintedMapTextHasTheBuiltInMapsForm) {
    // Level 1 carries the table's canonical data text; the printed form is one line.
    const std::string text = leveltools::levelMapText(builtIn(1));
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_NE(text.find("> eJxjZ2BgYAdiRihmhmIWKGaAyuNSg64eXS0DEfJDGQAAc7gAcg== </data>"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("name=\"tileset.png\" tilewidth=\"66\" tileheight=\"66\" tilecount=\"8\""),
              std::string::npos);
}

TEST(LevelRoundTrip, ExportedMapRowsMatchTheBoardsRowHeight) {
    // Tiled puts rows (tile height + hex side) / 2 apart: 52 pixels for the board's 25.98
    // points at the medium art.
    const std::string text = leveltools::tiledLevelText(builtIn(1), kTileset, "eggs.png");
    EXPECT_NE(text.find("tilewidth=\"60\" tileheight=\"60\" infinite=\"0\" hexsidelength=\"44\" "
                        "staggeraxis=\"y\" staggerindex=\"even\""),
              std::string::npos)
        << text;
}

} // namespace
