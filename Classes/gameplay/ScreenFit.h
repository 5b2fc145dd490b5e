// Fitting the game layout, drawn for the 320 × 480 design, to the visible area: the board
// rectangle centred across it, and the side walls grown to its height and moved to the board's
// edges (the background is covered by CoverBackground). Sizes and positions in design points.
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Size.h"

#include <initializer_list>

namespace engine {
class Sprite;
}

namespace pellora {

// The rectangle of a board of rows × columns cells, centred across the visible width, with its
// bottom at bottom.
engine::Rect centredBoardRect(int rows, int columns, float visibleWidth, float bottom);
// Grows both walls uniformly, on top of their own scale, until the left one is 20 points taller
// than the visible area (when it is shorter); puts the left wall at the board's left edge, and
// the right wall and alsoAtRightEdge at its right edge. Any sprite may be null.
void fitWalls(engine::Sprite* left, engine::Sprite* right,
              std::initializer_list<engine::Sprite*> alsoAtRightEdge, const engine::Rect& board,
              const engine::Size& visible);

} // namespace pellora
