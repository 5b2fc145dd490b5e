// Endless mode's contact, placement, matching, scoring and overflow rules.
#include "Classes/board/EggMatrixManagerEndless.h"

#include "Classes/board/CellStore.h"

namespace pellora {

// Runs each of the four rule operations through the shared base code with a RuleSpace built anew
// for that call, so a board that has scrolled between calls is seen with its present stagger and
// top line.
EggMatrixManager::Endless* EggMatrixManager::Endless::create(int rows, int columns) {
    return createWithSize(new Endless(), rows, columns);
}

EggMatrixManager::RuleSpace EggMatrixManager::Endless::ruleSpace() const {
    RuleSpace space;
    space.cells = CellStore::current();
    space.world = true;
    space.scoresRemovals = true;
    if (space.cells) {
        // The stagger follows the scroll: with a last row index of 5, row 0 gives (0 + 5) % 2 = 1
        // and starts at column 1; at 6 it starts at column 0.
        space.parityOffset = space.cells->getLastRowIndex();
        space.hideAboveTop = true;
        space.topY = space.cells->getTopY();
    }
    return space;
}

engine::Vec2 EggMatrixManager::Endless::findCollisionEgg(EggSprite* egg) {
    return findTouchedCell(egg, ruleSpace());
}

engine::Vec2 EggMatrixManager::Endless::placeEggOnMatrix(engine::Sprite* egg, engine::Vec2 cell) {
    return findFreeCell(egg, cell, ruleSpace());
}

void EggMatrixManager::Endless::attachedEggIntoMatrix(EggSprite* egg, engine::Vec2 cell) {
    // Shots count for the whole game; there is no ceiling.
    attachInto(egg, cell, ruleSpace());
}

bool EggMatrixManager::Endless::spreadFallDownEggs(engine::Vec2 cell) {
    return spreadFrom(cell, ruleSpace());
}

} // namespace pellora
