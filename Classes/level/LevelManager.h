// Turns built-in level maps into grids of egg kinds for the Level-mode board, remembers
// the level being played, serves Endless mode its rows from the endless map, and reads
// levels written as digits (a plain-text format for hand-made levels and packs of them).
#pragma once

#include "Classes/level/LevelGrid.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <vector>

namespace pellora {

class LevelManager : public engine::Ref {
public:
    // Level mode: the level to play and the board's rows and columns (12, 8).
    static LevelManager* create(int levelNumber, int rowCount, int columnCount);
    // Endless mode: the board's rows and columns (18, 8); the level index starts at 1.
    static LevelManager* create(int rowCount, int columnCount);
    // A pack of text levels, each ended by a blank line; see getParsedLevels.
    static LevelManager* create(const unsigned char* text, unsigned long length, int levelNumber,
                                int rowCount, int columnCount);

    // The grid of built-in level n (level 1 for a number the table does not hold): as many
    // columns as the map is wide, row-count codes in each, 255 below the map.
    LevelGrid getLevel(int n) const;
    LevelGrid getCurrentLevel() const;
    // One level in the text format: '0'–'7' an egg kind, '-' an empty cell, every other
    // byte skipped; row r starts at column r mod 2. Column count × row count.
    LevelGrid getLevel(const unsigned char* text, int length) const;
    // Row k of the endless field, bottom map row first, wrapping round after the top.
    EndlessRow getEndless(int k) const;

    void goToFirstLevel() { _levelIndex = 1; }
    int getLevelIndex() const { return _levelIndex; }
    void setLevelIndex(int levelNumber) { _levelIndex = levelNumber; }
    int getMaxLevel() const;

    // The levels of the pack given to create, in the order of the text.
    const std::vector<LevelGrid>& getParsedLevels() const { return _parsedLevels; }

private:
    LevelManager(int levelIndex, int rowCount, int columnCount);
    void loadPack(const unsigned char* text, unsigned long length);

    int32_t _levelIndex;
    std::vector<LevelGrid> _parsedLevels;
    int32_t _rowCount;
    int32_t _columnCount;
};

} // namespace pellora
