// Cell positions derived from the top row, and the cell store they read.
#include "Classes/board/TovUtils.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "tests/board/BoardFixture.h"

namespace boardtest {
namespace {

using engine::Vec2;
using pellora::TovUtils;

// Checks where cells lie, what the cell store returns and a few helpers around the board. TovUtils
// derives cell positions from the first egg in row 0, so a test has to put one there before it
// asks for a position. The board-space call takes no parity, while the world-space call does and
// also includes the board node's offset. Each test begins with the fresh Level scene of the
// fixture.
class Geometry : public BoardTest {};

TEST_F(Geometry, PositionsFollowTheFirstEggOfRowZero) {
    // The only top-row egg sits in column 2 at (100, 500); the board node is moved so that
    // world positions differ from board positions by (5, −10).
    game()->put(2, 0, 1)->setPosition(100, 500);
    // An egg in a lower row is present as well; the expected values follow from the top-row egg
    // alone.
    game()->put(5, 1, 1);
    game()->board()->setPosition(5, -10);
    // Cell (3, 1) with parity 0: x is 100 + 30 − 15 = 115 and y is 500 − 25.98 = 474.02, and the
    // node's offset makes the world position (120, 464.02). With parity 1 row 1 shifts right
    // instead, so the world x is 100 + 30 + 15 + 5 = 150, while the board value stays the same.
    const struct {
        int column, row, parity;
        Vec2 board, world;
        const char* why;
    } cases[] = {
        {0, 0, 0, {40, 500}, {45, 490}, "30 points per column to the left"},
        {3, 1, 0, {115, 474.01924f}, {120, 464.01924f}, "a short row sits 15 points left"},
        {0, 2, 0, {40, 448.03848f}, {45, 438.03848f}, "two rows of 15·√3 lower"},
        {3,
         1,
         1,
         {115, 474.01924f},
         {150, 464.01924f},
         "odd offset: row 0 is short, so row 1 is long and lies 15 points right of it"},
        {2, 0, 1, {100, 500}, {105, 490}, "odd offset: the top egg's own cell is where it is"},
        {2, 2, 1, {100, 448.03848f}, {105, 438.03848f}, "odd offset: rows of row 0's parity"},
    };
    for (const auto& c : cases) {
        const Vec2 board = TovUtils::getEggMatrixPos(c.column, c.row);
        const Vec2 world = TovUtils::getEggMatrixWorldPos(c.column, c.row, c.parity);
        EXPECT_FLOAT_EQ(board.x, c.board.x) << c.why;
        EXPECT_FLOAT_EQ(board.y, c.board.y) << c.why;
        EXPECT_FLOAT_EQ(world.x, c.world.x) << c.why;
        EXPECT_FLOAT_EQ(world.y, c.world.y) << c.why;
    }
}

TEST_F(Geometry, EmptyTopRowHasNoPositions) {
    // An egg in row 1 is no anchor: even the cell that holds it gets (−1, −1).
    game()->put(3, 1, 2);
    EXPECT_EQ(TovUtils::getEggMatrixPos(3, 1), Vec2(-1, -1));
    EXPECT_EQ(TovUtils::getEggMatrixWorldPos(3, 1, 1), Vec2(-1, -1));
}

TEST_F(Geometry, CellStoreReadsCreateNothing) {
    // Reading an empty cell must not add a column to the store, which an inserting map lookup
    // would do.
    const size_t before = game()->storedColumns();
    EXPECT_EQ(game()->getEggAt(3, 4), nullptr);
    EXPECT_EQ(game()->getEggAt(3, 4), nullptr);
    EXPECT_EQ(game()->storedColumns(), before);

    pellora::EggSprite* egg = game()->put(3, 4, 6);
    EXPECT_EQ(game()->getEggAt(3, 4), egg);
    game()->setEggAt(3, 4, nullptr);
    EXPECT_EQ(game()->getEggAt(3, 4), nullptr);
    EXPECT_EQ(egg->getParent(), game()->board()) << "emptying a cell leaves the egg on screen";

    // The store accepts cells outside the visible board, here a negative column and row 40.
    game()->setEggAt(-2, 40, egg);
    EXPECT_EQ(game()->getEggAt(-2, 40), egg);
}

TEST_F(Geometry, TopLineIsTheCoverOnceBound) {
    EXPECT_FLOAT_EQ(game()->getTopY(), game()->getBoardRect().getMaxY()) << "no cover bound yet";
    auto* holder = engine::Node::create();
    holder->setPosition(0, 50);
    game()->addChild(holder);
    auto* cover = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 240, 20);
    cover->setPosition(0, 500);
    holder->addChild(cover);
    game()->bindCoverTop(cover);
    // The holder's 50 and the cover's 500 add up to 550; the cover's height of 20 does not count.
    EXPECT_FLOAT_EQ(game()->getTopY(), 550.0f);
}

TEST_F(Geometry, AnimationFramesAndWallClock) {
    auto& cache = engine::SpriteFrameCache::getInstance();
    // Number 3 is absent to leave a gap, and walk_%1.png is the name that the pattern
    // walk_%%%d.png gives for 1.
    for (const char* name : {"walk_1.png", "walk_2.png", "walk_4.png", "walk_%1.png"}) {
        cache.addSpriteFrame(
            engine::SpriteFrame::create("/test/walk.png", engine::Rect(0, 0, 8, 8)), name);
    }
    const auto frames = TovUtils::createAnimFrames("walk_%d.png", 4, &cache);
    ASSERT_EQ(frames.size(), 3u) << "walk_3.png is missing and left out";
    EXPECT_EQ(frames[0].get(), cache.getSpriteFrameByName("walk_1.png"));
    // The gap closes up, so index 2 holds number 4 and an index cannot be turned back into a frame
    // number.
    EXPECT_EQ(frames[2].get(), cache.getSpriteFrameByName("walk_4.png"));
    // A pattern needs exactly one %d; another conversion or a second %d gives an empty list.
    EXPECT_TRUE(TovUtils::createAnimFrames("walk_%s.png", 2, &cache).empty()) << "not an integer";
    EXPECT_TRUE(TovUtils::createAnimFrames("walk_%d_%d.png", 2, &cache).empty());
    EXPECT_EQ(TovUtils::createAnimFrames("walk_%%%d.png", 1, &cache).size(), 1u) << "%% is text";

    // The time comes from the runner's manual clock, so the difference is exactly 1500 however
    // long the test takes.
    const int64_t before = TovUtils::getTimeInMilli();
    tick(1500);
    EXPECT_EQ(TovUtils::getTimeInMilli() - before, 1500);
}

TEST_F(Geometry, DestroyedSceneIsNoLongerTheInstance) {
    EXPECT_EQ(pellora::MainGame::getInstance(), game());
    // start releases the old scene before it creates the new one, so the instance has to follow to
    // the new game.
    start(Mode::Endless);
    EXPECT_EQ(pellora::MainGame::getInstance(), game());
    TearDown();
    EXPECT_EQ(pellora::MainGame::getInstance(), nullptr);
    start(Mode::Level);
}

} // namespace
} // namespace boardtest
