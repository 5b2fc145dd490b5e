// LevelManager: decoding built-in levels into grids, the level number's fallback, the
// endless row order, and the text loader with its level packs.
#include "Classes/level/LevelManager.h"

#include "Classes/level/Levels.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/readers/TmxReader.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace pellora {
namespace {

constexpr uint8_t E = kEmptyCell;

// Rows of a grid, as the tests write them (row r, column c).
std::vector<std::vector<uint8_t>> rowsOf(const LevelGrid& grid) {
    // A grid is indexed by column first, so this turns it round for reading. The row count comes
    // from the first column: the others must not be longer, and a grid without columns gives no
    // rows.
    std::vector<std::vector<uint8_t>> rows(grid.empty() ? 0 : grid[0].size());
    for (const auto& column : grid) {
        for (size_t r = 0; r < column.size(); ++r) {
            rows[r].push_back(column[r]);
        }
    }
    return rows;
}

class LevelManagerTest : public ::testing::Test {
protected:
    // Managers made by create belong to the autorelease pool. Draining it here frees them, so the
    // plain pointers in the tests are good until the end of the test.
    void TearDown() override { engine::AutoreleasePool::current().drain(); }

    // The arguments are the level number, the rows and the columns.
    LevelManager* levelMode() { return LevelManager::create(1, 12, 8); }
};

TEST_F(LevelManagerTest, CreateHandsItsReferenceToTheAutoreleasePool) {
    LevelManager* manager = levelMode();
    EXPECT_TRUE(engine::AutoreleasePool::current().contains(manager));
    // The one reference is the pool's, so a caller who needs the manager after a drain has to
    // retain it.
    EXPECT_EQ(manager->getReferenceCount(), 1u);
    // The short form takes only rows and columns and starts at level 1.
    EXPECT_EQ(LevelManager::create(18, 8)->getLevelIndex(), 1);
    EXPECT_EQ(manager->getMaxLevel(), 600);
}

TEST_F(LevelManagerTest, LevelOneDecodesToTheWorkedExample) {
    const LevelGrid grid = levelMode()->getLevel(1);
    ASSERT_EQ(grid.size(), 8u);
    const auto rows = rowsOf(grid);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0], (std::vector<uint8_t>{6, 6, 0, 0, 2, 2, 3, 3}));
    EXPECT_EQ(rows[1], (std::vector<uint8_t>{E, 6, 6, 0, 0, 2, 2, 3}));
    EXPECT_EQ(rows[2], (std::vector<uint8_t>{2, 2, 3, 3, 6, 6, 0, 0}));
    EXPECT_EQ(rows[3], (std::vector<uint8_t>{E, 2, 3, 3, 6, 6, 0, 0}));
    for (size_t r = 4; r < 12; ++r) { // rows 4-9 of the map, 10 and 11 from the row count
        EXPECT_EQ(rows[r], std::vector<uint8_t>(8, E)) << "row " << r;
    }
}

TEST_F(LevelManagerTest, NumbersOutsideTheTableGiveLevelOne) {
    LevelManager* manager = levelMode();
    const LevelGrid first = manager->getLevel(1);
    // The list takes both neighbours of the range 1 to 600 and both ends of int. The lowest int is
    // written as a subtraction because 2147483648 does not fit an int literal.
    for (int n : {0, -5, 601, -2147483647 - 1, 2147483647}) {
        EXPECT_EQ(manager->getLevel(n), first) << n;
    }
    // The last number in the table must still give its own level, so the fallback does not begin
    // one too early.
    EXPECT_NE(manager->getLevel(600), first);
}

TEST_F(LevelManagerTest, CurrentLevelFollowsTheLevelIndex) {
    LevelManager* manager = LevelManager::create(7, 12, 8);
    EXPECT_EQ(manager->getCurrentLevel(), manager->getLevel(7));
    manager->setLevelIndex(700); // no range check on the index itself
    EXPECT_EQ(manager->getLevelIndex(), 700);
    // 700 lies past the last level, so the lookup falls back to level 1 while the index keeps its
    // value.
    EXPECT_EQ(manager->getCurrentLevel(), manager->getLevel(1));
    manager->goToFirstLevel();
    EXPECT_EQ(manager->getLevelIndex(), 1);
}

TEST_F(LevelManagerTest, EveryBuiltInLevelFitsTheBoardWithOddRowsOpenInColumnZero) {
    LevelManager* manager = levelMode();
    for (int n = 1; n <= manager->getMaxLevel(); ++n) {
        const LevelGrid grid = manager->getLevel(n);
        ASSERT_EQ(grid.size(), 8u) << n;
        for (const auto& column : grid) {
            ASSERT_EQ(column.size(), 12u) << n;
            EXPECT_EQ(column[10], E) << n;
            EXPECT_EQ(column[11], E) << n;
        }
        // Odd rows are shifted by half an egg and use only columns 1 to 7, so their column 0 has
        // to stay open.
        for (int r = 1; r < 12; r += 2) {
            EXPECT_EQ(grid[0][static_cast<size_t>(r)], E) << "level " << n << " row " << r;
        }
    }
}

TEST_F(LevelManagerTest, AMapTallerThanTheBoardKeepsOnlyTheRowsThatFitAndLogsOnce) {
    int warnings = 0;
    engine::LogSink previous =
        engine::setLogSink([&](engine::LogLevel level, const std::string&, const std::string&) {
            // The comparison adds 1 for a warning and 0 for any other message.
            warnings += level == engine::LogLevel::Warning;
        });
    // The board has two rows, fewer than the map. The rows left over must give one warning in all,
    // not one for each row or cell.
    const LevelGrid shortBoard = LevelManager::create(1, 2, 8)->getLevel(1);
    // Restored before the assertions: a failed ASSERT leaves the function, and the sink would then
    // refer to a counter that no longer exists.
    engine::setLogSink(previous);
    EXPECT_EQ(warnings, 1);
    ASSERT_EQ(shortBoard.size(), 8u);
    for (const auto& column : shortBoard) {
        EXPECT_EQ(column.size(), 2u);
    }
    EXPECT_EQ(rowsOf(shortBoard)[1], (std::vector<uint8_t>{E, 6, 6, 0, 0, 2, 2, 3}));
}

// Codes of one row of the endless map, read straight from its text.
EndlessRow endlessMapRow(int r) {
    // Parsed anew on each call and read in map order, so the expected rows do not depend on the
    // table or the reversed order that getEndless uses.
    const engine::TmxResult result =
        engine::TmxReader::readString(Levels::getInstance()->getEndless());
    EndlessRow row;
    for (int c = 0; c < result.map.width; ++c) {
        row.push_back(codeOfTile(result.map.tileAt(c, r)));
    }
    return row;
}

// Counter k stands for map row 199 - (k modulo 200): 0 gives row 199, 199 gives row 0, and 200
// starts again at row 199.
TEST_F(LevelManagerTest, EndlessRowsComeBottomFirstAndWrapRound) {
    LevelManager* manager = LevelManager::create(18, 8);
    const EndlessRow bottom = manager->getEndless(0);
    const EndlessRow top = manager->getEndless(199);
    ASSERT_EQ(bottom.size(), 8u);
    EXPECT_EQ(bottom, endlessMapRow(199));
    EXPECT_EQ(manager->getEndless(1), endlessMapRow(198));
    EXPECT_EQ(top, endlessMapRow(0));
    EXPECT_EQ(manager->getEndless(200), bottom);
    EXPECT_EQ(manager->getEndless(399), top);
    // The wrap-round checks would also hold if every call returned the same row; this one shows
    // that neighbouring rows differ.
    EXPECT_NE(manager->getEndless(1), bottom);
    // The counter is taken as unsigned: -1 is 4294967295, which is 95 modulo 200.
    EXPECT_EQ(manager->getEndless(-1), manager->getEndless(95));
    // Shared by all managers.
    EXPECT_EQ(levelMode()->getEndless(0), bottom);
    for (int k = 0; k < 200; k += 2) { // even k are odd map rows (199, 197, ...)
        EXPECT_EQ(manager->getEndless(k)[0], E) << k;
    }
}

TEST_F(LevelManagerTest, RacingFirstCallsBuildTheEndlessTableOnce) {
    // Each test runs in a process of its own, so these are the process's first calls.
    LevelManager* manager = LevelManager::create(18, 8);
    // Sized before the threads start, so each thread writes to an element of its own and the
    // vector never reallocates under them.
    std::vector<EndlessRow> bottoms(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < bottoms.size(); ++i) {
        // The index is captured by value because the loop changes it while the threads run.
        threads.emplace_back([&, i] { bottoms[i] = manager->getEndless(0); });
    }
    // The results may be read only after all threads have been joined.
    for (auto& thread : threads) {
        thread.join();
    }
    for (const EndlessRow& row : bottoms) {
        // 200 wraps to the same row as 0, so every thread must have seen the finished table and
        // not a partly filled one.
        EXPECT_EQ(row, manager->getEndless(200));
    }
}

// Text levels --------------------------------------------------------------------------

LevelGrid textLevel(const std::string& text, int rows, int columns) {
    // The loader takes unsigned bytes and an explicit length, so the text is not measured by a
    // closing zero.
    LevelManager* manager = LevelManager::create(1, rows, columns);
    return manager->getLevel(reinterpret_cast<const unsigned char*>(text.data()),
                             static_cast<int>(text.size()));
}

// A digit from 0 to 7 or a '-' uses up a cell, while other characters are passed over without
// taking one: "8a9Z0" puts its 0 in column 0. A line feed does not start a new row either, so the
// 3 of "1 - 2\n3" lands in column 3 of row 0. In the first case eight digits fill row 0, seven
// fill row 1 from column 1, and the sixteenth is dropped.
TEST_F(LevelManagerTest, TextLoaderFillsRowsWithOddRowsStartingAtColumnOne) {
    struct Case {
        const char* why;
        std::string text;
        int rows;
        std::vector<std::vector<uint8_t>> expected;
    };
    const std::vector<Case> cases = {
        {"digits twice: the last one does not fit",
         "0123456701234567",
         2,
         {{0, 1, 2, 3, 4, 5, 6, 7}, {E, 0, 1, 2, 3, 4, 5, 6}}},
        {"spaces and line feed skipped, '-' empty",
         "1 - 2\n3",
         2,
         {{1, E, 2, 3, E, E, E, E}, {E, E, E, E, E, E, E, E}}},
        {"digits 8, 9 and letters are not cells", "8a9Z0", 1, {{0, E, E, E, E, E, E, E}}},
        {"empty text", "", 1, {{E, E, E, E, E, E, E, E}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rowsOf(textLevel(c.text, c.rows, 8)), c.expected) << c.why;
    }
}

TEST_F(LevelManagerTest, TextLoaderNeverWritesOutsideTheGrid) {
    // One column: odd rows have no cell at all, so every digit goes to an even row.
    EXPECT_EQ(rowsOf(textLevel("1234", 4, 1)),
              (std::vector<std::vector<uint8_t>>{{1}, {E}, {2}, {E}}));
    // Without rows the grid still has its eight columns, each of them empty; without columns, as
    // in the next check, the grid itself is empty.
    EXPECT_TRUE(textLevel("1234", 0, 8)[0].empty());
    EXPECT_TRUE(textLevel("1234", 3, 0).empty());
}

std::vector<LevelGrid> pack(const std::string& text) {
    // After the text and its length come the level number, two rows and eight columns. The levels
    // are returned by value, so they do not depend on the life of the manager.
    LevelManager* manager = LevelManager::create(
        reinterpret_cast<const unsigned char*>(text.data()), text.size(), 1, 2, 8);
    return manager->getParsedLevels();
}

TEST_F(LevelManagerTest, PackReadsEveryLevelEndedByABlankLine) {
    const auto levels = pack("0\n\n1\n\n2");
    ASSERT_EQ(levels.size(), 2u); // the third has no blank line after it
    EXPECT_EQ(levels[0][0][0], 0);
    EXPECT_EQ(levels[1][0][0], 1);
    // Each level gets a whole board, however short its text: row 1 exists and is open although the
    // text holds a single digit.
    EXPECT_EQ(levels[1][1][0], E);

    // A level's own line breaks are skipped: it runs up to the blank line.
    const auto multiLine = pack("0123\n4567\n1234567\n\n76543210\n\n");
    ASSERT_EQ(multiLine.size(), 2u);
    // The first two lines have eight digits and fill row 0 together; the seven digits of the third
    // fill row 1 from column 1.
    EXPECT_EQ(rowsOf(multiLine[0]), (std::vector<std::vector<uint8_t>>{{0, 1, 2, 3, 4, 5, 6, 7},
                                                                       {E, 1, 2, 3, 4, 5, 6, 7}}));
    EXPECT_EQ(rowsOf(multiLine[1])[0], (std::vector<uint8_t>{7, 6, 5, 4, 3, 2, 1, 0}));

    EXPECT_TRUE(pack("").empty());
    EXPECT_TRUE(pack("0123").empty());
    // Each pair of line feeds ends a level, even one with no text before it.
    EXPECT_EQ(pack("\n\n\n\n").size(), 2u); // two empty levels
    // The first two line feeds end level one. The third belongs to the second level and is skipped
    // like any single line break, so no empty level appears in between.
    EXPECT_EQ(pack("1\n\n\n2\n\n").size(), 2u);
}

} // namespace
} // namespace pellora
