// The design rules every built-in level keeps, checked on a map a designer made: the level's
// size, egg kinds inside the tileset, no egg outside the board, no lone egg of a kind and
// every egg hanging from the ceiling row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace leveltools {

// A level as a map holds it: tile ids row-major (0 no egg, 1-8 the kinds 0-7).
struct LevelMap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> ids;

    uint32_t idAt(int column, int row) const {
        return ids[static_cast<size_t>(row) * static_cast<size_t>(width) +
                   static_cast<size_t>(column)];
    }
};

constexpr int kLevelColumns = 8;
constexpr int kLevelMapRows = 10; // rows of a level map; the board has two more below
constexpr uint32_t kEggKinds = 8;

struct DesignFault {
    int row = -1; // -1 for a fault of the whole map
    int column = -1;
    std::string what;
};

// Every fault, cells in reading order (row by row, left to right); empty when the map is a
// valid level.
std::vector<DesignFault> checkLevelDesign(const LevelMap& map);

// "row 3, column 4: a lone egg of kind 2", or the text alone for the whole map.
std::string describeFault(const DesignFault& fault);

} // namespace leveltools
