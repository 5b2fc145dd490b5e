#include "tools/levels/LevelPicture.h"

#include "Classes/board/CellGeometry.h"
#include "Classes/board/TovUtils.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace leveltools {

namespace {

constexpr int kBoardColumns = 8;
constexpr int kBoardRows = 12;
// The bottom line of the Level screen, points above the screen's bottom edge: the board
// stands on it.
constexpr float kOverLineY = 104.0f;
// The block wall above the ceiling bar overlaps the bar's top by 2 points.
constexpr float kFootOverlap = 2.0f;

engine::Sprite* sprite(engine::Node* parent, const char* frame, float anchorX, float anchorY,
                       float x, float y, int z = 0) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    picture->setAnchorPoint(engine::Vec2(anchorX, anchorY));
    picture->setPosition(x, y);
    parent->addChild(picture, z);
    return picture;
}

} // namespace

engine::Rect levelBoardRect() {
    const float width = kBoardColumns * pellora::kColumnSpacing;
    const float height = static_cast<float>(((kBoardRows - 1) * pellora::kSqrt3 * 0.5 + 1) *
                                            pellora::kColumnSpacing);
    return engine::Rect((kScreenWidth - width) * 0.5f, kOverLineY, width, height);
}

engine::Node* createLevelPicture(const pellora::LevelGrid& grid) {
    engine::Node* screen = engine::Node::create();
    screen->setContentSize(engine::Size(kScreenWidth, kScreenHeight));
    const engine::Rect board = levelBoardRect();
    const float top = board.origin.y + board.size.height;

    engine::Sprite* background =
        sprite(screen, "game_background.png", 0.5f, 0.5f, kScreenWidth / 2, kScreenHeight / 2);
    const engine::Size art = background->getContentSize();
    background->setScale(std::max(kScreenWidth / art.width, kScreenHeight / art.height));

    // The walls stand outside the board's sides, from the screen's bottom up.
    sprite(screen, "wall_left.png", 1.0f, 0.0f, board.origin.x, 0.0f, 2);
    sprite(screen, "wall_right.png", 0.0f, 0.0f, board.origin.x + board.size.width, 0.0f, 2);
    sprite(screen, "over_line.png", 0.5f, 0.5f, kScreenWidth / 2, kOverLineY);
    // The ceiling bar hangs with its lower edge on the board's top.
    engine::Sprite* wallTop = sprite(screen, "wall_top.png", 0.5f, 0.0f, kScreenWidth / 2, top, 1);
    sprite(screen, "foot.png", 0.5f, 0.0f, kScreenWidth / 2,
           top + wallTop->getContentSize().height - kFootOverlap, 1);

    // Eggs as the Level scene lays them out: long rows (even) start half a cell in.
    for (size_t c = 0; c < grid.size(); ++c) {
        for (size_t r = 0; r < grid[c].size() && r < static_cast<size_t>(kBoardRows); ++r) {
            const uint8_t kind = grid[c][r];
            if (kind == pellora::kEmptyCell) {
                continue;
            }
            const float x = static_cast<float>((r + 1) % 2) * pellora::kHalfColumn +
                            board.origin.x + static_cast<float>(c) * pellora::kColumnSpacing;
            const float y = static_cast<float>((top - pellora::kHalfColumn) -
                                               static_cast<double>(r) * pellora::kRowHeight);
            sprite(screen, pellora::TovUtils::getEggsResourceFileName(kind).c_str(), 0.5f, 0.5f, x,
                   y);
        }
    }
    return screen;
}

} // namespace leveltools
