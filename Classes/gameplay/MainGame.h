// The game screen. This part holds what the board model relies on: the class-wide pointer to
// the current game scene, the cell store of the eggs on the board, and the board's size and
// position questions. The modes (Level, Endless) derive from it and lay out their boards.
#pragma once

#include "Classes/level/LevelGrid.h"
#include "Classes/shell/BaseLayer.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {
class LayerColor;
class Node;
} // namespace engine

namespace pellora {

class EggMatrixManager;
class EggSprite;
class LevelManager;

class MainGame : public BaseLayer {
public:
    // The game scene whose layout finished loading last; nullptr before the first one and after
    // that scene has been destroyed.
    static MainGame* getInstance();
    // Forgets the current game scene without touching it (a fresh run; see
    // testing/GameProcessState.cpp): a scene kept alive past its run is no longer reachable.
    static void resetProcessState();

    // --- Mode operations ----------------------------------------------------------------
    // Creates the egg sprites of the level grid on the board.
    virtual void hookEggMatrixtoLevel() = 0;
    // Starts (or restarts) a game at the given level.
    virtual void resetLevel(int level) = 0;
    // 0 in Level mode, 1 in Endless mode.
    virtual int getModeType() = 0;

    // --- Cell store ---------------------------------------------------------------------
    // The row counter of a scrolling board (Endless mode); 0 here.
    virtual int getLastRowIndex();
    // The board-node position of a cell in the current scroll state (Endless mode); (0, 0)
    // here.
    virtual engine::Vec2 getEggPosition(int column, int row);
    // The egg in the cell, or nullptr; never creates an entry.
    virtual EggSprite* getEggAt(int column, int row);
    // Stores the egg (or nullptr, which empties the cell), creating entries as needed. Any
    // numbers are accepted; the board rules test the ranges first. The store holds plain
    // pointers: the board node owns the eggs, and emptying a cell does not remove its egg.
    virtual void setEggAt(int column, int row, EggSprite* egg);

    // Puts the ceiling and the top bar in their starting places.
    virtual void fixTopPositionBar() = 0;

    // The board model's column count.
    int getMaxColumn() const;
    // World y of the cover above the board, the top line of the play area; the top of the
    // board rectangle while no cover is bound.
    float getTopY() const;

    EggMatrixManager* getMatrixManager() const { return matrixManager.get(); }
    const engine::Rect& getBoardRect() const { return boardRect; }

protected:
    MainGame();
    ~MainGame() override;

    static MainGame* _instance;

    // The centre of cell (column, row) in "boardItems"' space on a board laid out from
    // boardRect: a row of parity 0 starts 15 points right of the board's left edge (8 cells),
    // a row of parity 1 at the edge (7 cells, columns 1–7); row 0's centre lies 15 points
    // below the board's top and each further row 15·√3 lower. Level mode's parity is
    // row mod 2, Endless mode's (row + last row index) mod 2.
    engine::Vec2 getLayoutCellPosition(int column, int row, int parity) const;

    // Level number and level grids; created by the mode.
    engine::RefPtr<LevelManager> levelManager;
    // The board model; created by the mode.
    engine::RefPtr<EggMatrixManager> matrixManager;
    // Eggs on the board by column, then row (row 0 at the top).
    std::map<int32_t, std::map<int32_t, EggSprite*>> eggGrid;
    // The board area in world coordinates: x and width bound the flight, y + height is the top.
    engine::Rect boardRect;
    // Egg kinds to lay out, [column][row], 255 for no egg.
    LevelGrid levelGrid;
    // The Endless row counter; stays 0 in Level mode.
    int32_t lastRowIndex = 0;

    // Layout members the board needs (owned by the node tree).
    // Parent of the board eggs, the shot egg and the aiming probe.
    engine::Node* boardItems = nullptr;
    // The cover above the board; its world y is the top line.
    engine::LayerColor* coverTop = nullptr;
};

} // namespace pellora
