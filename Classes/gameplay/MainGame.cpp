// The cell store of the game scene and its board questions.
#include "Classes/gameplay/MainGame.h"

#include "Classes/board/CellGeometry.h"
#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/level/LevelManager.h"
#include "engine/scene/LayerColor.h"

namespace pellora {

MainGame* MainGame::_instance = nullptr;

MainGame* MainGame::getInstance() {
    return _instance;
}

void MainGame::resetProcessState() {
    _instance = nullptr;
}

MainGame::MainGame() = default;

// A destroyed scene must not stay reachable: the board model would touch freed eggs.
MainGame::~MainGame() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

int MainGame::getLastRowIndex() {
    return 0;
}

engine::Vec2 MainGame::getEggPosition(int, int) {
    return {0.0f, 0.0f};
}

EggSprite* MainGame::getEggAt(int column, int row) {
    const auto columnEntry = eggGrid.find(column);
    if (columnEntry == eggGrid.end()) {
        return nullptr;
    }
    const auto rowEntry = columnEntry->second.find(row);
    return rowEntry == columnEntry->second.end() ? nullptr : rowEntry->second;
}

void MainGame::setEggAt(int column, int row, EggSprite* egg) {
    eggGrid[column][row] = egg;
}

int MainGame::getMaxColumn() const {
    return matrixManager ? matrixManager->getMaxColumnDefault() : 0;
}

engine::Vec2 MainGame::getLayoutCellPosition(int column, int row, int parity) const {
    const float x = static_cast<float>(kHalfColumn * (1 - parity)) + boardRect.origin.x +
                    static_cast<float>(kColumnSpacing * column);
    const float rowZeroY = boardRect.origin.y + boardRect.size.height - 15.0f;
    const double y = static_cast<double>(rowZeroY) - row * 30.0 * kSqrt3 * 0.5;
    return {x, static_cast<float>(y)};
}

float MainGame::getTopY() const {
    if (coverTop && coverTop->getParent()) {
        return coverTop->getParent()->convertToWorldSpace(coverTop->getPosition()).y;
    }
    return boardRect.getMaxY();
}

} // namespace pellora
