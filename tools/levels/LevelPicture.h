// A level's start as the Level screen shows it, built from the game's art on the board's own
// geometry: the background, the walls, the ceiling with the block wall above it, the bottom
// line, and every egg of the level in its cell. One picture is a node of the 320 × 480-point
// design screen, so several can stand side by side on a sheet.
#pragma once

#include "Classes/level/LevelGrid.h"
#include "engine/math/Rect.h"

namespace engine {
class Node;
}

namespace leveltools {

constexpr float kScreenWidth = 320.0f; // design points
constexpr float kScreenHeight = 480.0f;

// The Level board in screen points: 8 columns of 30 points centred on the screen, 12 rows
// from the bottom line up, the top of the top row at y + height.
engine::Rect levelBoardRect();

// The picture of a level grid (grid[column][row], 255 an empty cell), autoreleased. The art
// must be loaded (loadGameArt).
engine::Node* createLevelPicture(const pellora::LevelGrid& grid);

} // namespace leveltools
