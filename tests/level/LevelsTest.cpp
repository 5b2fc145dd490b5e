// The built-in level table and the endless map: the table's interface, and every figure
// the content is designed to meet, checked over the real table.
#include "Classes/level/Levels.h"

#include "engine/readers/TmxReader.h"

#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <set>

namespace pellora {
namespace {

// Reads level texts from the Levels singleton, parses them with TmxReader and compares the results
// with fixed figures, so an edit to a level that moves a total needs its figure here updated too.
// figuresOf reduces one parsed map to its egg count, its distinct ids and its lowest used row, and
// the design test folds those into minima, maxima and sums over the table. The repeat test looks
// at texts and decoded tiles separately, because two different texts can decode to the same grid.
// The endless map has a pass of its own, row by row.
TEST(Levels, TableHoldsLevelsOneTo600) {
    Levels* levels = Levels::getInstance();
    EXPECT_EQ(levels, Levels::getInstance());
    EXPECT_EQ(levels->getLevelCount(), 600);
    // Level numbers start at 1, so 0, 601 and -1 all lie outside the table and give an empty
    // string.
    EXPECT_EQ(levels->getLevel(0), "");
    EXPECT_EQ(levels->getLevel(601), "");
    EXPECT_EQ(levels->getLevel(-1), "");
    // rfind from position 0 can match only at the very start, so a result of 0 means the text
    // begins with the XML declaration.
    EXPECT_EQ(levels->getLevel(1).rfind(R"(<?xml version="1.0" encoding="UTF-8"?>)", 0), 0u);
    EXPECT_EQ(levels->getLevel(125), levels->getLevel(126));
    EXPECT_EQ(levels->getEndless(), levels->getEndless());
}

TEST(Levels, LevelOneCarriesTheWorkedExampleDataText) {
    // This compares the encoded text itself: the same tiles compressed differently would fail
    // here.
    EXPECT_NE(Levels::getInstance()->getLevel(1).find(
                  "eJxjZ2BgYAdiRihmhmIWKGaAyuNSg64eXS0DEfJDGQAAc7gAcg=="),
              std::string::npos);
}

struct LevelFigures {
    int eggs = 0;
    int kinds = 0;
    // Largest row index that holds an egg, counted from 0; it stays -1 for a map without eggs.
    int lowestRow = -1;
};

LevelFigures figuresOf(const engine::TmxMap& map) {
    LevelFigures figures;
    std::set<uint32_t> kinds;
    for (int r = 0; r < map.height; ++r) {
        for (int c = 0; c < map.width; ++c) {
            // Id 0 is an empty cell, so it counts neither as an egg nor as a kind.
            if (const uint32_t id = map.tileAt(c, r)) {
                ++figures.eggs;
                kinds.insert(id);
                // Rows are walked in ascending order, so a plain assignment ends on the largest
                // one. With the column loop outside, the last column's eggs would decide instead.
                figures.lowestRow = r;
            }
        }
    }
    figures.kinds = static_cast<int>(kinds.size());
    return figures;
}

TEST(Levels, TableMeetsEveryDesignFigure) {
    Levels* levels = Levels::getInstance();
    // Each minimum starts at or above any value it can meet and each maximum at or below, so level
    // 1 sets them: 80 cells cannot hold 1000 eggs, and 8 ids cannot give 9 kinds.
    size_t totalLength = 0, shortest = SIZE_MAX, longest = 0;
    int totalEggs = 0, fewestEggs = 1000, mostEggs = 0, allKinds = 0, fewKindsLate = 0;
    int fewestKinds = 9, mostKinds = 0, highestLowest = 0, deepestLowest = 9;
    std::map<uint32_t, int> idTotals;
    std::set<int> earlyKinds; // kinds used by levels 1-12
    std::map<std::string, int> firstWith;
    std::set<std::pair<int, int>> shared;
    for (int n = 1; n <= 600; ++n) {
        const std::string text = levels->getLevel(n);
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos)
            << "level " << n << " is not one line";
        totalLength += text.size();
        shortest = std::min(shortest, text.size());
        longest = std::max(longest, text.size());
        // emplace leaves an existing entry alone, so firstWith keeps the lowest level number for
        // each text. Level 126 finds the text of 125 already there and adds the pair (125, 126);
        // five such pairs are why 600 levels give 595 texts.
        auto [it, fresh] = firstWith.emplace(text, n);
        if (!fresh) {
            shared.emplace(it->second, n);
        }
        const engine::TmxResult result = engine::TmxReader::readString(text);
        // A failed read must end the test here, since the lines below index the map by cell.
        ASSERT_TRUE(result.ok()) << "level " << n << ": " << result.message;
        const engine::TmxMap& map = result.map;
        ASSERT_EQ(map.width, 8) << n;
        ASSERT_EQ(map.height, 10) << n;
        for (uint32_t id : map.tiles) {
            ASSERT_LE(id, 8u) << n;
            // Empty cells are counted under id 0 as well, so the totals add up to 600 x 80 =
            // 48000: 29213 empty cells and 18787 eggs.
            ++idTotals[id];
        }
        bool rowZero = false;
        for (int c = 0; c < 8; ++c) {
            rowZero = rowZero || map.tileAt(c, 0) != 0;
        }
        EXPECT_TRUE(rowZero) << "level " << n << " has no egg in row 0";
        // Odd rows are shifted half a cell to the left, which puts their column 0 outside the
        // board, so it must stay empty.
        for (int r = 1; r < 10; r += 2) {
            EXPECT_EQ(map.tileAt(0, r), 0u) << "level " << n << " row " << r;
        }
        const LevelFigures f = figuresOf(map);
        totalEggs += f.eggs;
        fewestEggs = std::min(fewestEggs, f.eggs);
        mostEggs = std::max(mostEggs, f.eggs);
        fewestKinds = std::min(fewestKinds, f.kinds);
        mostKinds = std::max(mostKinds, f.kinds);
        allKinds += f.kinds == 8;
        // highestLowest is the largest lowest-row index, from the level that reaches furthest down
        // (9), and deepestLowest is the smallest (3).
        highestLowest = std::max(highestLowest, f.lowestRow);
        deepestLowest = std::min(deepestLowest, f.lowestRow);
        if (n <= 12) {
            earlyKinds.insert(f.kinds);
        }
        if (n > 200) {
            fewKindsLate += f.kinds < 7;
        }
    }
    EXPECT_EQ(totalLength, 351049u);
    EXPECT_EQ(shortest, 541u);
    EXPECT_EQ(longest, 631u);
    EXPECT_EQ(firstWith.size(), 595u);
    const std::set<std::pair<int, int>> pairs = {
        {125, 126}, {137, 537}, {141, 541}, {146, 546}, {147, 547}};
    EXPECT_EQ(shared, pairs);
    EXPECT_EQ(totalEggs, 18787);
    EXPECT_EQ(fewestEggs, 13);
    EXPECT_EQ(mostEggs, 75);
    EXPECT_EQ(fewestKinds, 2);
    EXPECT_EQ(mostKinds, 8);
    EXPECT_EQ(allKinds, 421);
    // A set is ordered, so its first and last elements are the extremes: levels 1-12 use between 3
    // and 6 kinds.
    EXPECT_EQ(*earlyKinds.begin(), 3);
    EXPECT_EQ(*earlyKinds.rbegin(), 6);
    EXPECT_EQ(fewKindsLate, 12);
    EXPECT_EQ(deepestLowest, 3);
    EXPECT_EQ(highestLowest, 9);
    const std::map<uint32_t, int> expectedIds = {{0, 29213}, {1, 2069}, {2, 2029},
                                                 {3, 2355},  {4, 2560}, {5, 2467},
                                                 {6, 2291},  {7, 3042}, {8, 1974}};
    EXPECT_EQ(idTotals, expectedIds);
}

TEST(Levels, HeaderOnlyRepeatsDecodeToTheirOriginals) {
    Levels* levels = Levels::getInstance();
    auto tiles = [&](int n) {
        return engine::TmxReader::readString(levels->getLevel(n)).map.tiles;
    };
    int repeats = 0;
    for (int n = 456; n <= 477; ++n) {
        // A repeat counts only when the texts differ but the tiles agree. Levels 456-477 are 22
        // numbers, each held against the one 45 before it, such as 456 against 411.
        if (levels->getLevel(n) != levels->getLevel(n - 45) && tiles(n) == tiles(n - 45)) {
            ++repeats;
        }
    }
    EXPECT_EQ(repeats, 20); // all but two
    for (auto [copy, original] : {std::pair{524, 124}, std::pair{552, 152}}) {
        EXPECT_NE(levels->getLevel(copy), levels->getLevel(original));
        EXPECT_EQ(tiles(copy), tiles(original));
    }
}

TEST(Levels, EndlessMapMeetsItsFigures) {
    const std::string text = Levels::getInstance()->getEndless();
    EXPECT_EQ(text.size(), 1909u);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    const engine::TmxResult result = engine::TmxReader::readString(text);
    ASSERT_TRUE(result.ok()) << result.message;
    const engine::TmxMap& map = result.map;
    ASSERT_EQ(map.width, 8);
    ASSERT_EQ(map.height, 200);
    EXPECT_EQ(map.tilesetName, "tileset.png");
    EXPECT_EQ(map.tileCount, 8);
    EXPECT_NE(text.find(R"(tilecount="8" columns="4")"), std::string::npos);
    std::map<uint32_t, int> ids;
    std::map<int, int> rowsByGaps;
    int oddOpen = 0, evenOpen = 0;
    for (int r = 0; r < 200; ++r) {
        int gaps = 0;
        for (int c = 0; c < 8; ++c) {
            // Counts all 200 x 8 = 1600 cells, with the gaps under id 0.
            ++ids[map.tileAt(c, r)];
            gaps += map.tileAt(c, r) == 0;
        }
        ++rowsByGaps[gaps];
        (r % 2 ? oddOpen : evenOpen) += map.tileAt(0, r) == 0;
    }
    const std::map<uint32_t, int> expectedIds = {{0, 215}, {1, 177}, {2, 156}, {3, 169}, {4, 163},
                                                 {5, 181}, {6, 166}, {7, 200}, {8, 173}};
    EXPECT_EQ(ids, expectedIds);
    // All 100 odd rows leave column 0 open, as in the table's levels; among the even rows only 22
    // do.
    EXPECT_EQ(oddOpen, 100);
    EXPECT_EQ(evenOpen, 22);
    // The gap counts cover 200 rows and agree with the 215 empty cells above: 96 x 1 + 22 x 2 + 10
    // x 3 + 10 x 4 + 1 x 5 = 215.
    const std::map<int, int> expectedGaps = {{0, 61}, {1, 96}, {2, 22}, {3, 10}, {4, 10}, {5, 1}};
    EXPECT_EQ(rowsByGaps, expectedGaps);
}

} // namespace
} // namespace pellora
