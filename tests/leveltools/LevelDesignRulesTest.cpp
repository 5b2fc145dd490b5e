// The design rules a designer's map is checked by, each fault named with its cell.
#include "tools/levels/LevelDesignRules.h"

#include <gtest/gtest.h>

namespace {

using leveltools::LevelMap;

// A level map from rows of tile ids as text ('.' no egg, '1'-'9' an id, 'x' id 12).
LevelMap mapOf(const std::vector<std::string>& rows, int width = 8) {
    LevelMap map;
    // The width is taken from the caller, not from the rows, so it must match their length; the
    // nine-column case below passes 9 for that reason.
    map.width = width;
    map.height = static_cast<int>(rows.size());
    for (const std::string& row : rows) {
        for (char c : row) {
            map.ids.push_back(c == '.' ? 0 : c == 'x' ? 12 : static_cast<uint32_t>(c - '0'));
        }
    }
    return map;
}

// Keeps the order in which checkLevelDesign reports, so the tests compare the order of the faults
// as well as their texts.
std::vector<std::string> faultsOf(const LevelMap& map) {
    std::vector<std::string> texts;
    for (const auto& fault : leveltools::checkLevelDesign(map)) {
        texts.push_back(leveltools::describeFault(fault));
    }
    return texts;
}

const std::vector<std::string> kEmptyRows(10, "........");

TEST(LevelDesignRules, AGoodLevelHasNoFault) {
    // Odd rows sit half a cell to the left: (1, 1) touches (0, 0) and (0, 1).
    std::vector<std::string> rows = kEmptyRows;
    rows[0] = "11223344";
    rows[1] = ".1223344";
    // The 5 in row 2, column 2 touches columns 2 and 3 of row 1 and so hangs; the two 5s below it
    // in row 3 give it neighbours of its kind.
    rows[2] = "..5..5..";
    rows[3] = "..55.55.";
    EXPECT_EQ(faultsOf(mapOf(rows)), std::vector<std::string>{});
}

TEST(LevelDesignRules, EachBrokenRuleIsNamedAtItsCell) {
    std::vector<std::string> rows = kEmptyRows;
    rows[0] = "1122x.33";
    rows[1] = "4.....33";
    // The 7 touches the 4 in row 1, column 0, yet is reported as not hanging: an egg outside the
    // board holds nothing up. Kinds are ids less one, hence kind 6.
    rows[2] = "7.......";
    // Two 6s side by side are not lone, so each is named only for not hanging.
    rows[5] = "..66....";
    rows[6] = "....9...";
    EXPECT_EQ(faultsOf(mapOf(rows)),
              (std::vector<std::string>{
                  "row 0, column 4: tile id 12 is none of the 8 egg kinds (tile ids 1-8)",
                  "row 1, column 0: an egg outside the board (odd rows start at column 1)",
                  "row 2, column 0: a lone egg of kind 6 (tile id 7): no neighbour of its kind",
                  "row 2, column 0: an egg that does not hang from row 0",
                  "row 5, column 2: an egg that does not hang from row 0",
                  "row 5, column 3: an egg that does not hang from row 0",
                  "row 6, column 4: tile id 9 is none of the 8 egg kinds (tile ids 1-8)",
              }));
}

TEST(LevelDesignRules, WrongSizeAndEmptyMapsAreFaultsOfTheWholeMap) {
    // A wrong size is the only fault given, even though these rows also put eggs in column 0 of
    // odd rows.
    EXPECT_EQ(faultsOf(mapOf(std::vector<std::string>(12, "11111111"))),
              std::vector<std::string>{"the map is 8 x 12 tiles; a level is 8 x 10"});
    EXPECT_EQ(faultsOf(mapOf(std::vector<std::string>(10, "111111111"), 9)),
              std::vector<std::string>{"the map is 9 x 10 tiles; a level is 8 x 10"});
    EXPECT_EQ(faultsOf(mapOf(kEmptyRows)), std::vector<std::string>{"the map holds no egg"});
}

} // namespace
