// Level mode's contact, placement, matching and overflow rules.
#include "Classes/board/EggMatrixManagerLevel.h"

#include "Classes/board/CellStore.h"

namespace pellora {

// Hands each rule operation to the shared base code with a RuleSpace that differs from the
// defaults only in its cell store and the ceiling flag.
EggMatrixManager::Level* EggMatrixManager::Level::create(int rows, int columns) {
    return createWithSize(new Level(), rows, columns);
}

EggMatrixManager::RuleSpace EggMatrixManager::Level::ruleSpace() const {
    // The parity offset stays 0, so row 3 always starts at column (3 + 0) % 2 = 1. Nothing is read
    // through the cell store here, so a null one needs no test.
    RuleSpace space;
    space.cells = CellStore::current();
    space.ceiling = true;
    return space;
}

engine::Vec2 EggMatrixManager::Level::findCollisionEgg(EggSprite* egg) {
    return findTouchedCell(egg, ruleSpace());
}

engine::Vec2 EggMatrixManager::Level::placeEggOnMatrix(engine::Sprite* egg, engine::Vec2 cell) {
    return findFreeCell(egg, cell, ruleSpace());
}

void EggMatrixManager::Level::attachedEggIntoMatrix(EggSprite* egg, engine::Vec2 cell) {
    attachInto(egg, cell, ruleSpace());
}

bool EggMatrixManager::Level::spreadFallDownEggs(engine::Vec2 cell) {
    return spreadFrom(cell, ruleSpace());
}

} // namespace pellora
