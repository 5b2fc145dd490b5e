/*
 * Checks a level map with flood fills over touching cells and puts each fault into words. A wrong
 * map size ends the check at once, because the cell rules rely on the board's measures. One flood
 * from the eggs of row 0 finds all that hang; then each egg gets a flood of its own through cells
 * with the same id, which gives the size of its group. Faults of the whole map carry row -1, and
 * describeFault goes by that to leave out the position.
 */
#include "tools/levels/LevelDesignRules.h"

#include "Classes/board/CellGeometry.h"

#include <functional>

namespace leveltools {

namespace {

bool isEgg(uint32_t id) {
    return id >= 1 && id <= kEggKinds;
}

// Odd rows are the short ones: their column 0 lies half outside the left wall.
bool onBoard(int column, int row) {
    return column >= 0 && column < kLevelColumns && row >= 0 && row < kLevelMapRows &&
           !(row % 2 == 1 && column == 0);
}

// Calls visit for each board cell that touches (column, row), in the board's own order.
void forEachNeighbour(int column, int row, const std::function<void(int, int)>& visit) {
    // The offsets of touching cells differ between even and odd rows, since these are shifted
    // against each other by half a cell.
    const pellora::CellOffset* order = pellora::neighbourOrder(row % 2);
    for (int i = 0; i < pellora::kNeighbourCount; ++i) {
        const int c = column + order[i].column;
        const int r = row + order[i].row;
        // An offset that leads back to the cell itself is passed over, so a lone egg cannot count
        // as its own neighbour.
        if ((c != column || r != row) && onBoard(c, r)) {
            visit(c, r);
        }
    }
}

// The cells reached from the seeds through cells that pass the test.
std::vector<bool> flood(const LevelMap& map, const std::vector<size_t>& seeds,
                        const std::function<bool(int, int)>& passes) {
    std::vector<bool> reached(map.ids.size(), false);
    std::vector<size_t> stack = seeds;
    // Seeds are marked without asking passes, so the caller must choose them well. Marking a cell
    // when it is pushed, not when it is popped, keeps it from being pushed again by another
    // neighbour.
    for (size_t seed : seeds) {
        reached[seed] = true;
    }
    while (!stack.empty()) {
        const size_t cell = stack.back();
        stack.pop_back();
        // Turns the index back into a place: with width 8, cell 19 is column 3, row 2. Neighbours
        // keep to the board's fixed size, so next stays inside reached only if the map has that
        // size.
        forEachNeighbour(static_cast<int>(cell) % map.width, static_cast<int>(cell) / map.width,
                         [&](int c, int r) {
                             const size_t next = static_cast<size_t>(r * map.width + c);
                             if (!reached[next] && passes(c, r)) {
                                 reached[next] = true;
                                 stack.push_back(next);
                             }
                         });
    }
    return reached;
}

} // namespace

// The map's ids must hold width × height entries, since idAt reads without a range check.
std::vector<DesignFault> checkLevelDesign(const LevelMap& map) {
    std::vector<DesignFault> faults;
    if (map.width != kLevelColumns || map.height != kLevelMapRows) {
        faults.push_back({-1, -1,
                          "the map is " + std::to_string(map.width) + " x " +
                              std::to_string(map.height) + " tiles; a level is " +
                              std::to_string(kLevelColumns) + " x " +
                              std::to_string(kLevelMapRows)});
        return faults;
    }
    // Eggs the later rules look at: a kind the game knows, in a cell of the board.
    const auto playable = [&](int c, int r) { return onBoard(c, r) && isEgg(map.idAt(c, r)); };
    std::vector<size_t> ceiling;
    bool anyEgg = false;
    for (int c = 0; c < map.width; ++c) {
        if (playable(c, 0)) {
            // In row 0 the cell index is the column itself.
            ceiling.push_back(static_cast<size_t>(c));
        }
    }
    const std::vector<bool> hanging = flood(map, ceiling, playable);
    for (int r = 0; r < map.height; ++r) {
        for (int c = 0; c < map.width; ++c) {
            const uint32_t id = map.idAt(c, r);
            if (id == 0) {
                continue;
            }
            // Set before the kind is checked: a map whose only tile has id 9 gets the fault for
            // that tile, but not the one for an empty map.
            anyEgg = true;
            if (!isEgg(id)) {
                faults.push_back({r, c,
                                  "tile id " + std::to_string(id) +
                                      " is none of the 8 egg kinds (tile ids 1-8)"});
                continue;
            }
            if (!onBoard(c, r)) {
                faults.push_back({r, c, "an egg outside the board (odd rows start at column 1)"});
                continue;
            }
            const size_t cell = static_cast<size_t>(r * map.width + c);
            // The group includes the egg it starts from, so a size of 1 means alone and two
            // touching eggs of one id are enough. The flood is repeated for each egg, which is
            // cheap on 80 cells.
            const std::vector<bool> group = flood(map, {cell}, [&](int nc, int nr) {
                return playable(nc, nr) && map.idAt(nc, nr) == id;
            });
            int groupSize = 0;
            for (bool member : group) {
                groupSize += member;
            }
            if (groupSize < 2) {
                faults.push_back({r, c,
                                  "a lone egg of kind " + std::to_string(id - 1) + " (tile id " +
                                      std::to_string(id) + "): no neighbour of its kind"});
            }
            // Independent of the group test: an egg that is both alone and loose gets two faults.
            if (!hanging[cell]) {
                faults.push_back({r, c, "an egg that does not hang from row 0"});
            }
        }
    }
    if (!anyEgg) {
        faults.push_back({-1, -1, "the map holds no egg"});
    }
    return faults;
}

std::string describeFault(const DesignFault& fault) {
    if (fault.row < 0) {
        return fault.what;
    }
    return "row " + std::to_string(fault.row) + ", column " + std::to_string(fault.column) + ": " +
           fault.what;
}

} // namespace leveltools
