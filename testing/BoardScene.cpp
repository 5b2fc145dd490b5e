/*
 * Builds a playable board without the rest of the game scene: creation picks the cell store's
 * board model by mode, sets the board rectangle and adds the node that holds the eggs. Every egg
 * then goes through the single-cell put, which keeps the node, the cell store and the model's
 * counts in step. A level reset empties all three before laying out the new grid.
 */
#include "testing/BoardScene.h"

#include "Classes/board/CellGeometry.h"
#include "Classes/board/EggKind.h"
#include "Classes/board/EggMatrixManagerEndless.h"
#include "Classes/board/EggMatrixManagerLevel.h"
#include "Classes/board/EggSprite.h"
#include "Classes/level/LevelManager.h"
#include "engine/base/Autoreleased.h"
#include "engine/scene/Node.h"
#include "testing/BoardText.h"

namespace pellora::testing {
namespace {

// The board rectangle's lower-left corner in world points.
constexpr float kBoardX = 40.0f;
constexpr float kBoardY = 100.0f;
// The last row the Endless scene's position tables cover.
constexpr int kEndlessTableRows = BoardScene::kEndlessRows + 10;

} // namespace

BoardScene* BoardScene::create(BoardMode mode) {
    return engine::autoreleased(new BoardScene(mode),
                                [](BoardScene& scene) { return scene.initBoard(); });
}

bool BoardScene::initBoard() {
    if (!init()) {
        return false;
    }
    const int rows = _mode == BoardMode::Level ? kLevelRows : kEndlessRows;
    if (_mode == BoardMode::Level) {
        matrixManager = EggMatrixManager::Level::create(rows, kColumns);
    } else {
        matrixManager = EggMatrixManager::Endless::create(rows, kColumns);
    }
    if (!matrixManager) {
        return false;
    }
    boardRect = engine::Rect(kBoardX, kBoardY, static_cast<float>(kColumns * kColumnSpacing),
                             boardHeight(rows));
    boardItems = engine::Node::create();
    addChild(boardItems);
    // Set only after the early returns above, so a board that fails there is not made the current
    // game scene by this line.
    _instance = this;
    return true;
}

void BoardScene::resetLevel(int level) {
    engine::RefPtr<LevelManager> levels = LevelManager::create(level, kLevelRows, kColumns);
    levelGrid = levels->getCurrentLevel();
    // The model must be reset before the layout below, because each egg put there is added to its
    // counts again.
    matrixManager->resetLevel();
    eggGrid.clear();
    boardItems->removeAllChildren();
    hookEggMatrixtoLevel();
}

void BoardScene::hookEggMatrixtoLevel() {
    const int rows = matrixManager->getMaxRowDefault();
    // Runs one row past the board: with 12 rows, row 12 is emptied too but never filled. Odd rows
    // start at column 1, as their column 0 is not a cell.
    for (int row = 0; row <= rows; ++row) {
        for (int column = row % 2; column < kColumns; ++column) {
            setEggAt(column, row, nullptr);
            if (row >= rows || column >= static_cast<int>(levelGrid.size()) ||
                row >= static_cast<int>(levelGrid[column].size())) {
                continue;
            }
            const int kind = levelGrid[column][row];
            if (kind != kEmptyCell) {
                put(column, row, kind);
            }
        }
    }
}

engine::Vec2 BoardScene::getEggPosition(int column, int row) {
    // The short rows follow the last row index: with index 17, row 0 gives (0 + 17) % 2 = 1, so
    // its column 0 yields (0, 0), while row 1 starts at column 0.
    if (row < 0 || row > kEndlessTableRows || column < firstColumn(row) || column >= kColumns) {
        return {0.0f, 0.0f};
    }
    return getLayoutCellPosition(column, row, firstColumn(row));
}

engine::Vec2 BoardScene::cellCentre(int column, int row) {
    // Level rows are offset by their own parity alone, whatever last row index is set.
    return _mode == BoardMode::Level ? getLayoutCellPosition(column, row, row % 2)
                                     : getEggPosition(column, row);
}

EggSprite* BoardScene::put(int column, int row, int kind) {
    EggSprite* egg = EggSprite::create(kind);
    egg->setPosition(cellCentre(column, row));
    boardItems->addChild(egg);
    setEggAt(column, row, egg);
    matrixManager->addEggIndex(kind);
    return egg;
}

void BoardScene::put(std::initializer_list<std::pair<int, int>> cells, int kind) {
    for (const auto& [column, row] : cells) {
        put(column, row, kind);
    }
}

char BoardScene::cellSymbol(int column, int row) {
    return testing::cellSymbol(*this, column, row);
}

std::string BoardScene::rowText(int row) {
    return testing::rowText(*this, row, kColumns);
}

} // namespace pellora::testing
