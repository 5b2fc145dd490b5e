// The rules of Level mode: a fixed board whose odd rows are short, positions in the board
// node's coordinates, and a ceiling that comes down one row every C attached shots.
#pragma once

#include "Classes/board/EggMatrixManager.h"

namespace pellora {

class EggMatrixManager::Level : public EggMatrixManager {
public:
    // A new, autoreleased manager for a board of rows × columns (12 × 8 in Level mode);
    // nullptr for a board without cells.
    static Level* create(int rows, int columns);

    void attachedEggIntoMatrix(EggSprite* egg, engine::Vec2 cell) override;
    engine::Vec2 findCollisionEgg(EggSprite* egg) override;
    bool spreadFallDownEggs(engine::Vec2 cell) override;
    engine::Vec2 placeEggOnMatrix(engine::Sprite* egg, engine::Vec2 cell) override;

protected:
    Level() = default;

private:
    RuleSpace ruleSpace() const;
};

} // namespace pellora
