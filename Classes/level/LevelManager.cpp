#include "Classes/level/LevelManager.h"

#include "Classes/level/LevelMapDecoder.h"
#include "Classes/level/Levels.h"
#include "engine/base/Autoreleased.h"
#include "engine/readers/TmxReader.h"

#include <algorithm>
#include <mutex>
#include <string>

namespace pellora {
namespace {

std::vector<EndlessRow> decodeEndlessRows() {
    const engine::TmxResult result =
        engine::TmxReader::readString(Levels::getInstance()->getEndless(), "the endless map");
    std::vector<EndlessRow> rows;
    if (!result.ok()) {
        // The reader has said what is wrong; one empty row keeps the row source usable.
        rows.push_back(EndlessRow(8, kEmptyCell));
        return rows;
    }
    const engine::TmxMap& map = result.map;
    rows.resize(static_cast<size_t>(map.height));
    for (int r = 0; r < map.height; ++r) {
        for (int c = 0; c < map.width; ++c) {
            rows[static_cast<size_t>(r)].push_back(codeOfTile(map.tileAt(c, r)));
        }
    }
    return rows;
}

const std::vector<EndlessRow>& endlessRows() {
    static std::once_flag decoded;
    static std::vector<EndlessRow> rows;
    std::call_once(decoded, [] { rows = decodeEndlessRows(); });
    return rows;
}

} // namespace

LevelManager::LevelManager(int levelIndex, int rowCount, int columnCount)
    : _levelIndex(levelIndex), _rowCount(std::max(rowCount, 0)),
      _columnCount(std::max(columnCount, 0)) {}

LevelManager* LevelManager::create(int levelNumber, int rowCount, int columnCount) {
    return engine::autoreleased(new LevelManager(levelNumber, rowCount, columnCount));
}

LevelManager* LevelManager::create(int rowCount, int columnCount) {
    return create(1, rowCount, columnCount);
}

LevelManager* LevelManager::create(const unsigned char* text, unsigned long length, int levelNumber,
                                   int rowCount, int columnCount) {
    LevelManager* manager = create(levelNumber, rowCount, columnCount);
    manager->loadPack(text, length);
    return manager;
}

LevelGrid LevelManager::getLevel(int n) const {
    Levels* levels = Levels::getInstance();
    if (n < 1 || n > levels->getLevelCount()) {
        n = 1;
    }
    std::optional<LevelGrid> grid =
        decodeLevelMap(levels->getLevel(n), _rowCount, "level " + std::to_string(n));
    if (grid) {
        return std::move(*grid);
    }
    // A broken level plays level 1 rather than an empty board, which would count as won
    // without a shot.
    if (n != 1) {
        return getLevel(1);
    }
    return LevelGrid(static_cast<size_t>(_columnCount),
                     std::vector<uint8_t>(static_cast<size_t>(_rowCount), kEmptyCell));
}

LevelGrid LevelManager::getCurrentLevel() const {
    return getLevel(_levelIndex);
}

LevelGrid LevelManager::getLevel(const unsigned char* text, int length) const {
    LevelGrid grid(static_cast<size_t>(_columnCount),
                   std::vector<uint8_t>(static_cast<size_t>(_rowCount), kEmptyCell));
    if (_rowCount == 0 || _columnCount == 0 || text == nullptr) {
        return grid;
    }
    int column = 0;
    int row = 0;
    for (int i = 0; i < length; ++i) {
        const unsigned char ch = text[i];
        if (ch >= '0' && ch <= '7') {
            grid[static_cast<size_t>(column++)][static_cast<size_t>(row)] =
                static_cast<uint8_t>(ch - '0');
        } else if (ch == '-') {
            grid[static_cast<size_t>(column++)][static_cast<size_t>(row)] = kEmptyCell;
        } else {
            continue;
        }
        // After the last column the next row begins; with one column an odd row has no
        // cell at all and is passed over.
        while (column >= _columnCount) {
            if (++row == _rowCount) {
                return grid; // the grid is full; the rest of the text is not read
            }
            column = row % 2;
        }
    }
    return grid;
}

void LevelManager::loadPack(const unsigned char* text, unsigned long length) {
    if (text == nullptr) {
        return;
    }
    // Each level runs up to the blank line (two line feeds) that ends it; its own single
    // line breaks are skipped by the text loader. Bytes after the last blank line are not
    // a finished level and are not read.
    unsigned long start = 0;
    for (unsigned long i = 0; i + 1 < length; ++i) {
        if (text[i] == '\n' && text[i + 1] == '\n') {
            _parsedLevels.push_back(getLevel(text + start, static_cast<int>(i - start)));
            start = i + 2;
            i = start - 1;
        }
    }
}

EndlessRow LevelManager::getEndless(int k) const {
    const std::vector<EndlessRow>& rows = endlessRows();
    const uint32_t height = static_cast<uint32_t>(rows.size());
    const uint32_t m = static_cast<uint32_t>(k) % height;
    return rows[height - 1 - m];
}

int LevelManager::getMaxLevel() const {
    return Levels::getInstance()->getLevelCount();
}

} // namespace pellora
