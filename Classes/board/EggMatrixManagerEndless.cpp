// Endless mode's contact, placement, matching, scoring and overflow rules.
#include "Classes/board/EggMatrixManagerEndless.h"

#include "Classes/board/EggSprite.h"
#include "Classes/board/TovUtils.h"
#include "Classes/gameplay/GameEvents.h"
#include "Classes/gameplay/MainGame.h"
#include "Classes/services/Audio.h"

namespace pellora {

EggMatrixManager::Endless* EggMatrixManager::Endless::create(int rows, int columns) {
    return createWithSize(new Endless(), rows, columns);
}

EggMatrixManager::RuleSpace EggMatrixManager::Endless::ruleSpace() const {
    RuleSpace space;
    space.scene = MainGame::getInstance();
    space.world = true;
    if (space.scene) {
        space.parityOffset = space.scene->getLastRowIndex();
        space.hideAboveTop = true;
        space.topY = space.scene->getTopY();
    }
    return space;
}

engine::Vec2 EggMatrixManager::Endless::findCollisionEgg(EggSprite* egg) {
    const RuleSpace space = ruleSpace();
    if (!space.scene || !egg) {
        return {kNoContact, kNoContact};
    }
    return findTouchedCell(egg, space);
}

engine::Vec2 EggMatrixManager::Endless::placeEggOnMatrix(engine::Sprite* egg, engine::Vec2 cell) {
    const RuleSpace space = ruleSpace();
    if (!space.scene || !egg) {
        return {kNoFreeCell, kNoFreeCell};
    }
    return findFreeCell(egg, cell, space);
}

void EggMatrixManager::Endless::attachedEggIntoMatrix(EggSprite* egg, engine::Vec2 cell) {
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
    egg->setPosition(scene->getEggPosition(column, row));
    scene->setEggAt(column, row, egg);
    addEggIndex(egg->getEggType());
    spreadFallDownEggs(placed);
    // Shots count for the whole game; there is no ceiling.
    finishAttach(false);
}

bool EggMatrixManager::Endless::spreadFallDownEggs(engine::Vec2 cell) {
    const RuleSpace space = ruleSpace();
    if (!space.scene) {
        return false;
    }
    const bool soundEnabled = Audio::getInstance()->isSoundEnable();
    const int row = cellIndex(cell.y);
    int countSum = 0;
    const bool removed = removeGroupAndUnheld(cellIndex(cell.x), row, space, countSum);
    if (removed) {
        event::AddScore.dispatch(countSum);
    }
    finishSpread(removed, row, soundEnabled);
    return removed;
}

} // namespace pellora
