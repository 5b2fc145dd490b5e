// pellora-levels: prints the built-in levels and the endless map the way the game reads
// them, for level designers and reviewers.
#include "Classes/level/LevelManager.h"
#include "Classes/level/Levels.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/readers/TmxReader.h"
#include "tools/levels/DifficultyCurve.h"
#include "tools/levels/LevelImport.h"
#include "tools/levels/LevelMapText.h"
#include "tools/levels/LevelPreview.h"
#include "tools/levels/LevelValidation.h"
#include "tools/levels/TiledLevelExport.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using pellora::LevelManager;
using pellora::Levels;

constexpr int kLevelRows = 12;   // the Level-mode board
constexpr int kEndlessRows = 18; // the Endless-mode board
// Both boards are this wide; the row count is what tells them apart when `grid` and `endless`
// create a LevelManager.
constexpr int kColumns = 8;

// Goes to standard error, so standard output carries nothing but a command's own result. The
// return value is the exit status for bad arguments, which lets callers write `return usage();`.
int usage() {
    std::fputs("usage: pellora-levels count\n"
               "       pellora-levels tmx N          map text of level N\n"
               "       pellora-levels grid N         grid of level N (12 rows)\n"
               "       pellora-levels endless-tmx    map text of the endless field\n"
               "       pellora-levels endless K      endless row K\n"
               "       pellora-levels stats          figures per level and in all\n"
               "       pellora-levels export N out.tmx   level N as a Tiled map, with its\n"
               "                                     tileset picture out-eggs.png beside it\n"
               "       pellora-levels import in.tmx  a map saved by Tiled, checked as a level:\n"
               "                                     its map text, or every fault (exit 1)\n"
               "       pellora-levels preview N out.png [--scale 1|2|4]\n"
               "                                     level N as the game draws it\n"
               "       pellora-levels sheet A B out.png  levels A-B (at most 100) with numbers\n"
               "       pellora-levels curve CSV out.png  the difficulty curve of a validation\n"
               "                                     table (validate --csv)\n"
               "       pellora-levels validate [--from A] [--to B] [--runs K] [--seed S]\n"
               "                               [--jobs N] [--csv FILE] [--aim-error DEG]\n"
               "                                     the bot plays each level K times; exit 1\n"
               "                                     when a level is never won\n"
               "codes: kind 0-7, '.' for an empty cell\n",
               stderr);
    return 2;
}

// Accepts text only if all of it is one decimal number that fits an int, and leaves value
// untouched otherwise: "12" gives 12, while "12x" and "" fail. A sign is allowed, so "-3" parses
// and the caller has to check the range.
bool parseNumber(const char* text, int& value) {
    // strtol sets errno on overflow but does not clear it on success, so a leftover ERANGE would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    // In order: no digits at all, characters left after the number, too big for a long, and too
    // big for an int where long is the wider type.
    if (end == text || *end != '\0' || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

// Prints one row as single characters with a space between them: codes 3, kEmptyCell, 0 come out
// as "3 . 0". Adding the code to '0' gives a digit only for codes up to 9. An empty vector prints
// a blank line.
void printCodes(const std::vector<uint8_t>& codes) {
    std::string line;
    for (uint8_t code : codes) {
        if (!line.empty()) {
            line += ' ';
        }
        line += code == pellora::kEmptyCell ? '.' : static_cast<char>('0' + code);
    }
    std::puts(line.c_str());
}

// The grid is stored by column, grid[c][r], while text is printed by row, so each row is gathered
// across the columns first. The first column sets the row count, which means the other columns
// must be at least as long. An empty grid prints nothing.
void printGrid(const pellora::LevelGrid& grid) {
    const size_t rows = grid.empty() ? 0 : grid[0].size();
    for (size_t r = 0; r < rows; ++r) {
        std::vector<uint8_t> row;
        for (const auto& column : grid) {
            row.push_back(column[r]);
        }
        printCodes(row);
    }
}

// The bounds start inverted, so the first value added becomes both low and high. Until then they
// hold LONG_MAX and LONG_MIN.
struct Range {
    long low = LONG_MAX;
    long high = LONG_MIN;
    void add(long value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
};

// Per-level figures of a decoded 8-column map.
struct MapFigures {
    int eggs = 0;
    // Distinct tile ids other than 0.
    int kinds = 0;
    // The greatest row index that holds an egg; -1 when the map has none.
    int lowest = -1;
    bool rowZeroHasEgg = false;
    // Starts true and is cleared by the first egg in column 0 of an odd row, so a map without eggs
    // keeps it true.
    bool oddColumnZeroEmpty = true;
};

MapFigures figuresOf(const engine::TmxMap& map) {
    MapFigures f;
    std::set<uint32_t> kinds;
    for (int r = 0; r < map.height; ++r) {
        for (int c = 0; c < map.width; ++c) {
            const uint32_t id = map.tileAt(c, r);
            if (id == 0) {
                continue;
            }
            ++f.eggs;
            kinds.insert(id);
            // Rows are visited in ascending order, so the last assignment leaves the greatest row
            // with an egg.
            f.lowest = r;
            f.rowZeroHasEgg = f.rowZeroHasEgg || r == 0;
            // An egg at column 0, row 3 clears the flag; one at column 0, row 2 does not.
            f.oddColumnZeroEmpty = f.oddColumnZeroEmpty && !(c == 0 && r % 2 == 1);
        }
    }
    f.kinds = static_cast<int>(kinds.size());
    return f;
}

// Taking the array by reference to exactly nine elements makes the compiler reject any other size,
// so the loop over 0-8 stays in bounds. Slot 0 is the empty cell.
void printIdTotals(const char* title, const long (&totals)[9]) {
    std::printf("%s", title);
    for (int id = 0; id <= 8; ++id) {
        std::printf(" %d: %ld", id, totals[id]);
    }
    std::printf("\n");
}

void printEndlessStats(const std::string& text) {
    const engine::TmxResult result = engine::TmxReader::readString(text);
    const engine::TmxMap& map = result.map;
    long ids[9] = {};
    // Number of empty cells in a row, mapped to how many rows have that many; the map's ordering
    // prints them ascending.
    std::map<int, int> rowsByEmpty;
    int oddOpen = 0, evenOpen = 0;
    for (int r = 0; r < map.height; ++r) {
        int empty = 0;
        for (int c = 0; c < map.width; ++c) {
            const uint32_t id = map.tileAt(c, r);
            // There are nine slots, so an id above 8 is counted in slot 0 to keep the index in
            // range. The empty count below takes only true zeros.
            ++ids[id <= 8 ? id : 0];
            empty += id == 0;
        }
        ++rowsByEmpty[empty];
        (r % 2 ? oddOpen : evenOpen) += map.tileAt(0, r) == 0;
    }
    std::printf("endless: %zu characters, %d x %d, tileset \"%s\" with %d tiles\n", text.size(),
                map.width, map.height, map.tilesetName.c_str(), map.tileCount);
    printIdTotals("endless tile ids:", ids);
    std::printf("endless column 0 empty in %d odd and %d even rows; rows by empty cells:", oddOpen,
                evenOpen);
    for (auto [empty, rows] : rowsByEmpty) {
        std::printf(" %d: %d", empty, rows);
    }
    std::printf("\n");
}

// One pass over the levels prints a line for each and gathers the totals, which are printed after
// the loop. The endless field follows as a separate section.
int printStats() {
    Levels* levels = Levels::getInstance();
    const int count = levels->getLevelCount();
    std::puts("level eggs kinds lowest length");
    Range eggs, kinds, lowest, length, earlyKinds;
    long totalEggs = 0, totalLength = 0, idTotals[9] = {};
    int allKinds = 0, fewKindsLate = 0, rowZero = 0, columnZero = 0, eightByTen = 0;
    // Each distinct map text, mapped to the first level that has it.
    std::map<std::string, int> firstWith;
    std::string shared, sameGrid;
    // The same for the decoded tile ids, to find levels whose grids match although their texts
    // differ.
    std::map<std::vector<uint32_t>, int> firstGrid;
    for (int n = 1; n <= count; ++n) {
        const std::string text = levels->getLevel(n);
        const engine::TmxResult result = engine::TmxReader::readString(text);
        const MapFigures f = figuresOf(result.map);
        std::printf("%d %d %d %d %zu\n", n, f.eggs, f.kinds, f.lowest, text.size());
        for (uint32_t id : result.map.tiles) {
            ++idTotals[id <= 8 ? id : 0];
        }
        eggs.add(f.eggs);
        kinds.add(f.kinds);
        lowest.add(f.lowest);
        length.add(static_cast<long>(text.size()));
        if (n <= 12) {
            earlyKinds.add(f.kinds);
        }
        totalEggs += f.eggs;
        totalLength += static_cast<long>(text.size());
        // Comparisons add 0 or 1, so these sums count the levels that meet each condition.
        allKinds += f.kinds == 8;
        fewKindsLate += n > 200 && f.kinds < 7;
        eightByTen += result.map.width == 8 && result.map.height == 10;
        rowZero += f.rowZeroHasEgg;
        columnZero += f.oddColumnZeroEmpty;
        // emplace keeps an existing entry, so text_it points at the first level with this text. If
        // level 9 repeats level 4, " 4=9" is appended.
        auto [text_it, newText] = firstWith.emplace(text, n);
        if (!newText) {
            shared += " " + std::to_string(text_it->second) + "=" + std::to_string(n);
            // Equal text means equal tiles, so going on would list the same pair again under the
            // grids.
            continue;
        }
        auto [grid_it, newGrid] = firstGrid.emplace(result.map.tiles, n);
        if (!newGrid) {
            sameGrid += " " + std::to_string(grid_it->second) + "=" + std::to_string(n);
        }
    }
    std::printf("levels: %d, %d of them 8 x 10 maps, lengths %ld-%ld, %ld characters in all, %zu "
                "distinct strings\n",
                count, eightByTen, length.low, length.high, totalLength, firstWith.size());
    std::printf("same string:%s\n", shared.c_str());
    std::printf("same grid, other header:%s\n", sameGrid.c_str());
    // The cast keeps the fraction in the average, and the test on count avoids dividing by zero
    // when there are no levels.
    std::printf("eggs: %ld-%ld, %ld in all (%.1f per level)\n", eggs.low, eggs.high, totalEggs,
                count ? static_cast<double>(totalEggs) / count : 0.0);
    std::printf("kinds: %ld-%ld, %d levels with all 8, levels 1-12 use %ld-%ld, %d of levels "
                "201-600 use fewer than 7\n",
                kinds.low, kinds.high, allKinds, earlyKinds.low, earlyKinds.high, fewKindsLate);
    std::printf("lowest row: %ld-%ld; %d levels with an egg in row 0; %d with column 0 of odd "
                "rows empty\n",
                lowest.low, lowest.high, rowZero, columnZero);
    printIdTotals("tile ids:", idTotals);
    printEndlessStats(levels->getEndless());
    return 0;
}

// A built-in level as its map holds it; false for a number the table does not hold.
// A level number outside the built-in table is a bad argument: one line on standard error
// and exit status 2, the same for every command that takes a level number.
bool outsideTheTable(int number) {
    const int count = Levels::getInstance()->getLevelCount();
    // Levels count from 1, so 0 and negative numbers are refused along with those past the end.
    if (number >= 1 && number <= count) {
        return false;
    }
    std::fprintf(stderr, "no level %d (levels are 1-%d)\n", number, count);
    return true;
}

// Fills map only on success; a number outside the table or a text that does not read returns false
// and leaves it as it was.
bool builtInLevel(int number, leveltools::LevelMap& map) {
    Levels* levels = Levels::getInstance();
    if (number < 1 || number > levels->getLevelCount()) {
        return false;
    }
    const engine::TmxResult result =
        engine::TmxReader::readString(levels->getLevel(number), "level " + std::to_string(number));
    if (!result.ok()) {
        return false;
    }
    map.width = result.map.width;
    map.height = result.map.height;
    map.ids = result.map.tiles;
    return true;
}

// Exit status 2 for a bad level number, 1 when the map does not read or the export fails, 0 once
// written.
int exportLevel(int number, const std::string& path) {
    if (outsideTheTable(number)) {
        return 2;
    }
    leveltools::LevelMap map;
    // The number has already passed the table check, so false here means the level's text did not
    // parse.
    if (!builtInLevel(number, map)) {
        std::fprintf(stderr, "pellora-levels: level %d does not read as a map\n", number);
        return 1;
    }
    std::string error;
    if (!leveltools::exportLevel(map, path, error)) {
        std::fprintf(stderr, "pellora-levels: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

// A file that cannot be imported gives one line on standard error, while design faults are results
// and go to standard output. The map text is printed only when level.ok() holds.
int importLevel(const std::string& path) {
    const leveltools::LevelImport level = leveltools::importLevel(path);
    if (!level.error.empty()) {
        std::fprintf(stderr, "pellora-levels: %s: %s\n", path.c_str(), level.error.c_str());
        return 1;
    }
    for (const leveltools::DesignFault& fault : level.faults) {
        std::printf("%s: %s\n", path.c_str(), leveltools::describeFault(fault).c_str());
    }
    if (!level.ok()) {
        return 1;
    }
    std::puts(leveltools::levelMapText(level.map).c_str());
    return 0;
}

// The result of a picture command: 0, or 1 with the reason on standard error.
int pictureWritten(bool written, const std::string& error) {
    if (!written) {
        std::fprintf(stderr, "pellora-levels: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int preview(int argc, char** argv) {
    int number = 0;
    int scale = 1;
    // The argc test comes first because the later operands read argv[4] and argv[5]. A scale such
    // as 3 leaves scaled false, and with six arguments that ends in the usage text.
    const bool scaled = argc == 6 && std::string(argv[4]) == "--scale" &&
                        parseNumber(argv[5], scale) && (scale == 1 || scale == 2 || scale == 4);
    if ((argc != 4 && !scaled) || !parseNumber(argv[2], number)) {
        return usage();
    }
    if (outsideTheTable(number)) {
        return 2;
    }
    std::string error;
    // error is an argument of the outer call and is also filled by the inner one. That works
    // because pictureWritten takes it by reference and reads it only after the picture call has
    // returned; a parameter taken by value could be copied before the message is set.
    return pictureWritten(leveltools::writeLevelPreview(number, scale, argv[3], error), error);
}

int sheet(int argc, char** argv) {
    int first = 0;
    int last = 0;
    if (argc != 5 || !parseNumber(argv[2], first) || !parseNumber(argv[3], last)) {
        return usage();
    }
    // Only the two ends are looked up in the table; the first one outside it is reported and the
    // second is then not tested.
    if (outsideTheTable(first) || outsideTheTable(last)) {
        return 2;
    }
    std::string error;
    return pictureWritten(leveltools::writeLevelSheet(first, last, argv[4], error), error);
}

// Commands with their own argument shapes are handled first and return. The rest take either one
// number or nothing and share a single check further down.
int run(int argc, char** argv) {
    if (argc < 2) {
        return usage();
    }
    const std::string command = argv[1];
    int number = 0;
    if (command == "export") {
        // The && keeps argv[2] from being read unless there are exactly four arguments; a wrong
        // count and a bad number both lead to the usage text.
        return argc == 4 && parseNumber(argv[2], number) ? exportLevel(number, argv[3]) : usage();
    }
    if (command == "import") {
        return argc == 3 ? importLevel(argv[2]) : usage();
    }
    if (command == "preview") {
        return preview(argc, argv);
    }
    if (command == "sheet") {
        return sheet(argc, argv);
    }
    if (command == "validate") {
        leveltools::ValidationOptions options;
        std::string error;
        // argc is at least 2 here, so the range is valid and is simply empty when no options
        // follow the command.
        if (!leveltools::parseValidationOptions(std::vector<std::string>(argv + 2, argv + argc),
                                                options, error)) {
            std::fprintf(stderr, "pellora-levels validate: %s\n", error.c_str());
            return usage();
        }
        return leveltools::runValidation(options);
    }
    if (command == "curve") {
        return argc == 4 ? leveltools::drawDifficultyCurve(argv[2], argv[3]) : usage();
    }
    const bool numbered = command == "tmx" || command == "grid" || command == "endless";
    // The conditional picks the rule: numbered commands need exactly one argument that parses, the
    // others none. An unknown word on its own passes this test and is caught by the last else
    // below.
    if (numbered ? argc != 3 || !parseNumber(argv[2], number) : argc != 2) {
        return usage();
    }
    Levels* levels = Levels::getInstance();
    // `endless` is left out because its number is a row of the endless field, not a level.
    if ((command == "tmx" || command == "grid") && outsideTheTable(number)) {
        return 2;
    }
    if (command == "count") {
        std::printf("%d\n", levels->getLevelCount());
    } else if (command == "tmx") {
        std::puts(levels->getLevel(number).c_str());
    } else if (command == "grid") {
        printGrid(LevelManager::create(number, kLevelRows, kColumns)->getLevel(number));
    } else if (command == "endless-tmx") {
        std::puts(levels->getEndless().c_str());
    } else if (command == "endless") {
        printCodes(LevelManager::create(kEndlessRows, kColumns)->getEndless(number));
    } else if (command == "stats") {
        return printStats();
    } else {
        return usage();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The status is kept so that the pool is drained after the command, whichever return run()
    // took.
    const int status = run(argc, argv);
    engine::AutoreleasePool::current().drain();
    return status;
}
