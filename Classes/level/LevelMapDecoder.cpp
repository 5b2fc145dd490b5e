/*
 * Parses one TMX text, cuts its height to the board and converts each tile id to a cell code, in a
 * grid indexed by column first, then row.
 */
#include "Classes/level/LevelMapDecoder.h"

#include "engine/base/Log.h"
#include "engine/readers/TmxReader.h"

#include <algorithm>

namespace pellora {

std::optional<LevelGrid> decodeLevelMap(std::string_view text, int rowCount,
                                        std::string_view name) {
    const engine::TmxResult result = engine::TmxReader::readString(text, name);
    if (!result.ok()) {
        return std::nullopt;
    }
    const engine::TmxMap& map = result.map;
    // A negative height would turn into a huge size_t below; as 0 it gives columns without cells.
    rowCount = std::max(rowCount, 0);
    const int rows = std::min(map.height, rowCount);
    if (rows < map.height) {
        engine::logWarning("levels", "%.*s has %d rows; only the first %d fit the board",
                           static_cast<int>(name.size()), name.data(), map.height, rows);
    }
    // Each cell starts empty: a 10-row map on a 12-row board leaves rows 10 and 11 at kEmptyCell.
    LevelGrid grid(static_cast<size_t>(map.width),
                   std::vector<uint8_t>(static_cast<size_t>(rowCount), kEmptyCell));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < map.width; ++c) {
            grid[static_cast<size_t>(c)][static_cast<size_t>(r)] = codeOfTile(map.tileAt(c, r));
        }
    }
    return grid;
}

} // namespace pellora
