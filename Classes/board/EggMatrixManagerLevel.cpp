// Level mode's contact, placement, matching and overflow rules.
#include "Classes/board/EggMatrixManagerLevel.h"

#include "Classes/board/EggSprite.h"
#include "Classes/board/TovUtils.h"
#include "Classes/gameplay/GameEvents.h"
#include "Classes/gameplay/MainGame.h"
#include "Classes/services/Audio.h"

namespace pellora {

EggMatrixManager::Level* EggMatrixManager::Level::create(int rows, int columns) {
    return createWithSize(new Level(), rows, columns);
}

EggMatrixManager::RuleSpace EggMatrixManager::Level::ruleSpace() const {
    RuleSpace space;
    space.scene = MainGame::getInstance();
    return space;
}

engine::Vec2 EggMatrixManager::Level::findCollisionEgg(EggSprite* egg) {
    const RuleSpace space = ruleSpace();
    if (!space.scene || !egg) {
        return {kNoContact, kNoContact};
    }
    return findTouchedCell(egg, space);
}

engine::Vec2 EggMatrixManager::Level::placeEggOnMatrix(engine::Sprite* egg, engine::Vec2 cell) {
    const RuleSpace space = ruleSpace();
    if (!space.scene || !egg) {
        return {kNoFreeCell, kNoFreeCell};
    }
    return findFreeCell(egg, cell, space);
}

void EggMatrixManager::Level::attachedEggIntoMatrix(EggSprite* egg, engine::Vec2 cell) {
    MainGame* scene = MainGame::getInstance();
    if (!scene || !egg) {
        return;
    }
    const engine::Vec2 placed = placeEggOnMatrix(egg, cell);
    if (placed.x == kNoFreeCell) {
        event::LEVEL_FAIL_EVENT.dispatch();
        return;
    }
    const int column = static_cast<int>(placed.x);
    const int row = static_cast<int>(placed.y);
    egg->setPosition(TovUtils::getEggMatrixPos(column, row));
    scene->setEggAt(column, row, egg);
    addEggIndex(egg->getEggType());
    spreadFallDownEggs(placed);
    finishAttach(true);
}

bool EggMatrixManager::Level::spreadFallDownEggs(engine::Vec2 cell) {
    const RuleSpace space = ruleSpace();
    if (!space.scene) {
        return false;
    }
    const bool soundEnabled = Audio::getInstance()->isSoundEnable();
    const int row = cellIndex(cell.y);
    int countSum = 0;
    const bool removed = removeGroupAndUnheld(cellIndex(cell.x), row, space, countSum);
    finishSpread(removed, row, soundEnabled);
    return removed;
}

} // namespace pellora
