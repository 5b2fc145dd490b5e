// What the board model sees of the game scene: the store of the eggs on the board by cell, the
// few questions about the board's size and place that the rules ask, and the drawing order of an
// egg that leaves. The game scene holds the eggs (the board model only counts them) and
// implements this; the board reaches the scene whose layout loaded last through current().
#pragma once

#include "engine/math/Vec2.h"

namespace pellora {

class EggSprite;

class CellStore {
public:
    virtual ~CellStore() = default;

    // The current game scene seen as its cell store (MainGame::getInstance()), or nullptr.
    static CellStore* current();

    // The egg in the cell, or nullptr; never creates an entry.
    virtual EggSprite* getEggAt(int column, int row) = 0;
    // Stores the egg (or nullptr, which empties the cell), creating entries as needed. Any
    // numbers are accepted; the rules test the ranges first. The store holds plain pointers:
    // the board node owns the eggs, and emptying a cell does not remove its egg.
    virtual void setEggAt(int column, int row, EggSprite* egg) = 0;
    // The board model's column count.
    virtual int getMaxColumn() const = 0;
    // World y of the top line of the play area.
    virtual float getTopY() const = 0;
    // The row counter of a scrolling board (Endless mode); 0 on a fixed board.
    virtual int getLastRowIndex() = 0;
    // The board-node position of a cell in the current scroll state (Endless mode); (0, 0) on a
    // fixed board.
    virtual engine::Vec2 getEggPosition(int column, int row) = 0;
    // Gives an egg of the board its drawing order among its siblings (a leaving egg is drawn
    // above the eggs that stay).
    virtual void reorderEgg(EggSprite* egg, int drawingOrder) = 0;
};

} // namespace pellora
