// The lab's game scene.
#include "tools/boardlab/LabGame.h"

#include "Classes/board/EggKind.h"
#include "Classes/board/EggMatrixManagerEndless.h"
#include "Classes/board/EggMatrixManagerLevel.h"
#include "Classes/board/EggSprite.h"
#include "Classes/level/LevelManager.h"

namespace boardlab {
namespace {

constexpr int kColumns = 8;
constexpr int kLevelRows = 12;
constexpr int kEndlessRows = 18;
// The Endless scene's position tables cover rows 0 to row count + 10.
constexpr int kEndlessTableRows = kEndlessRows + 10;

} // namespace

// A game that fails to set up is deleted directly, as it is not in the autorelease pool yet. A
// successful one belongs to the pool, so the caller has to keep a reference before the next drain.
LabGame* LabGame::create(LabMode mode) {
    auto* game = new LabGame(mode);
    if (!game->initLab()) {
        delete game;
        return nullptr;
    }
    game->autorelease();
    return game;
}

bool LabGame::initLab() {
    if (!init()) {
        return false;
    }
    const int rows = _mode == LabMode::Level ? kLevelRows : kEndlessRows;
    if (_mode == LabMode::Level) {
        matrixManager = pellora::EggMatrixManager::Level::create(rows, kColumns);
    } else {
        matrixManager = pellora::EggMatrixManager::Endless::create(rows, kColumns);
    }
    if (!matrixManager) {
        return false;
    }
    // Rows of touching round eggs lie √3/2 of a diameter apart, and the first row adds one full
    // diameter. With 30-point eggs, 12 rows give (11 × 0.866 + 1) × 30, about 315.8 points, and 18
    // rows about 471.7.
    const float height = ((rows - 1) * 1.7320508f * 0.5f + 1.0f) * 30.0f;
    boardRect = engine::Rect(40.0f, 100.0f, kColumns * 30.0f, height);
    boardItems = engine::Node::create();
    addChild(boardItems);
    // Set last, so that a game whose setup failed above is not made the current one here.
    _instance = this;
    return true;
}

void LabGame::resetLevel(int level) {
    engine::RefPtr<pellora::LevelManager> levels =
        pellora::LevelManager::create(level, kLevelRows, kColumns);
    levelGrid = levels->getCurrentLevel();
    // The model, the cells and the nodes are emptied before the layout, because putEgg() adds to
    // all three.
    matrixManager->resetLevel();
    eggGrid.clear();
    boardItems->removeAllChildren();
    hookEggMatrixtoLevel();
}

void LabGame::hookEggMatrixtoLevel() {
    const int rows = matrixManager->getMaxRowDefault();
    for (int row = 0; row <= rows; ++row) {
        // Odd rows are short and start at column 1. The extra row at index rows gets empty cells
        // but no eggs, and a grid smaller than the board leaves the remaining cells empty.
        for (int column = row % 2; column < kColumns; ++column) {
            setEggAt(column, row, nullptr);
            if (row >= rows || column >= static_cast<int>(levelGrid.size()) ||
                row >= static_cast<int>(levelGrid[column].size())) {
                continue;
            }
            const int kind = levelGrid[column][row];
            if (kind != pellora::kEmptyCell) {
                putEgg(column, row, kind);
            }
        }
    }
}

engine::Vec2 LabGame::getEggPosition(int column, int row) {
    // The parity follows the last row index: with index 1, row 0 is short and its column 0 yields
    // (0, 0).
    if (row < 0 || row > kEndlessTableRows || column < firstColumn(row) || column >= kColumns) {
        return {0.0f, 0.0f};
    }
    return getLayoutCellPosition(column, row, firstColumn(row));
}

// The cell has to be empty, since nothing here removes or uncounts an egg already in it.
pellora::EggSprite* LabGame::putEgg(int column, int row, int kind) {
    pellora::EggSprite* egg = pellora::EggSprite::create(kind);
    egg->setPosition(_mode == LabMode::Level ? getLayoutCellPosition(column, row, row % 2)
                                             : getEggPosition(column, row));
    boardItems->addChild(egg);
    setEggAt(column, row, egg);
    matrixManager->addEggIndex(kind);
    return egg;
}

} // namespace boardlab
