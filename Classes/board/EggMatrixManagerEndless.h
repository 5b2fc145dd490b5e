// The rules of Endless mode: the board scrolls, so rows are staggered by the parity of row +
// the scene's last row index, positions are compared in world coordinates, and eggs hidden
// above the top line join no group. No ceiling; every removed egg scores.
#pragma once

#include "Classes/board/EggMatrixManager.h"

namespace pellora {

class EggMatrixManager::Endless : public EggMatrixManager {
public:
    // A new, autoreleased manager for a board of rows × columns (18 × 8 in Endless mode);
    // nullptr for a board without cells.
    static Endless* create(int rows, int columns);

    void attachedEggIntoMatrix(EggSprite* egg, engine::Vec2 cell) override;
    engine::Vec2 findCollisionEgg(EggSprite* egg) override;
    bool spreadFallDownEggs(engine::Vec2 cell) override;
    engine::Vec2 placeEggOnMatrix(engine::Sprite* egg, engine::Vec2 cell) override;

protected:
    Endless() = default;

private:
    RuleSpace ruleSpace() const;
};

} // namespace pellora
