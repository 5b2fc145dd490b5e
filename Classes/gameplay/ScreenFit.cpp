/*
 * Works out a board's rectangle from its cell counts, then scales and moves wall sprites to frame
 * such a rectangle.
 */
#include "Classes/gameplay/ScreenFit.h"

#include "Classes/board/CellGeometry.h"
#include "engine/scene/Sprite.h"

namespace pellora {
namespace {

// The walls reach this far beyond the visible height (points), so no gap shows at either end.
constexpr float kWallOverhang = 20.0f;

void scaleBy(engine::Sprite& sprite, float factor) {
    sprite.setScale(sprite.getScaleX() * factor, sprite.getScaleY() * factor);
}

} // namespace

engine::Rect centredBoardRect(int rows, int columns, float visibleWidth, float bottom) {
    engine::Rect board;
    board.size.width = boardWidth(columns);
    board.size.height = boardHeight(rows);
    // A board wider than the visible area gives a negative x and so sticks out equally on both
    // sides.
    board.origin.x = (visibleWidth - board.size.width) * 0.5f;
    board.origin.y = bottom;
    return board;
}

void fitWalls(engine::Sprite* left, engine::Sprite* right,
              std::initializer_list<engine::Sprite*> alsoAtRightEdge, const engine::Rect& board,
              const engine::Size& visible) {
    if (left) {
        const float height = left->getBoundingBox().size.height;
        // The test for a height above 0 guards the division. A 480-point wall in a 560-point view
        // gives 580 / 480, about 1.21.
        if (height > 0.0f && visible.height + kWallOverhang > height) {
            const float factor = (visible.height + kWallOverhang) / height;
            // Both walls take the left wall's factor, so without a left wall the right one is
            // moved but not scaled.
            for (engine::Sprite* wall : {left, right}) {
                if (wall) {
                    scaleBy(*wall, factor);
                }
            }
        }
        left->setPositionX(board.origin.x);
    }
    const float rightEdge = board.origin.x + board.size.width;
    if (right) {
        right->setPositionX(rightEdge);
    }
    for (engine::Sprite* sprite : alsoAtRightEdge) {
        if (sprite) {
            sprite->setPositionX(rightEdge);
        }
    }
}

} // namespace pellora
