// Long seeded games of random shots in both modes: after every shot the bookkeeping matches the
// board, no egg sits outside the lattice or away from its cell's centre, and every egg of the
// board still hangs from row 0.
#include "engine/base/Random.h"
#include "tests/board/BoardFixture.h"

#include <deque>
#include <set>
#include <string>

namespace boardtest {
namespace {

using engine::Vec2;
using pellora::EggSprite;

struct Game {
    Mode mode;
    int lastRow;
};

class RandomShots : public BoardTest, public ::testing::WithParamInterface<Game> {
protected:
    int rows() const { return rules()->getMaxRowDefault(); }
    int firstColumn(int row) const { return (row + game()->getLastRowIndex()) % 2; }

    // Rows 0–4 full of four kinds, so that groups form often. Each game has a seed of its own:
    // a fresh runner would otherwise start every game from the same draws.
    void newBoard() {
        start(GetParam().mode);
        engine::Random::seed(2024 + _games++);
        game()->setLastRowIndex(GetParam().lastRow);
        for (int row = 0; row < 5; ++row) {
            for (int column = firstColumn(row); column < 8; ++column) {
                game()->put(column, row, engine::Random::randomInt(0, 3));
            }
        }
    }

    void checkBoard(int shot) {
        int total = 0;
        int perKind[8] = {};
        std::set<std::pair<int, int>> cells;
        for (int row = 0; row <= rows(); ++row) {
            for (int column = -1; column <= 8; ++column) {
                EggSprite* egg = game()->getEggAt(column, row);
                if (!egg) {
                    continue;
                }
                ASSERT_GE(column, firstColumn(row)) << "shot " << shot;
                ASSERT_LT(column, 8) << "shot " << shot;
                ASSERT_EQ(egg->getParent(), game()->board()) << "shot " << shot;
                const Vec2 expected = mode() == Mode::Level ? centre(column, row)
                                                            : game()->getEggPosition(column, row);
                ASSERT_NEAR(egg->getPositionX(), expected.x, 1e-3) << "shot " << shot;
                ASSERT_NEAR(egg->getPositionY(), expected.y, 1e-3) << "shot " << shot;
                ++total;
                ++perKind[egg->getEggType()];
                cells.insert({column, row});
            }
        }
        ASSERT_EQ(rules()->countEggs(), total) << "shot " << shot;
        for (int kind = 0; kind < 8; ++kind) {
            ASSERT_EQ(rules()->getEggCount(kind), perKind[kind]) << "shot " << shot;
        }
        // Everything above the bottom row hangs from row 0 through neighbouring eggs.
        std::set<std::pair<int, int>> held;
        std::deque<std::pair<int, int>> queue;
        for (const auto& cell : cells) {
            if (cell.second == 0) {
                held.insert(cell);
                queue.push_back(cell);
            }
        }
        while (!queue.empty()) {
            const auto [column, row] = queue.front();
            queue.pop_front();
            // A short row sits half a cell left: its neighbours above and below are columns
            // c − 1 and c, a long row's are c and c + 1.
            const int shift = firstColumn(row) == 1 ? -1 : 0;
            const std::pair<int, int> around[] = {
                {column - 1, row},         {column + 1, row},
                {column + shift, row - 1}, {column + shift + 1, row - 1},
                {column + shift, row + 1}, {column + shift + 1, row + 1}};
            for (const auto& next : around) {
                if (next.second < rows() && cells.count(next) && held.insert(next).second) {
                    queue.push_back(next);
                }
            }
        }
        for (const auto& cell : cells) {
            if (cell.second < rows()) {
                ASSERT_TRUE(held.count(cell)) << "shot " << shot << ": egg at " << cell.first << ","
                                              << cell.second << " hangs from nothing";
            }
        }
    }

private:
    uint32_t _games = 0;
};

TEST_P(RandomShots, BoardStaysConsistent) {
    newBoard();
    int cleared = 0;
    for (int shot = 0; shot < 400; ++shot) {
        const int next = rules()->nextEggIndex();
        const float theta = static_cast<float>(engine::Random::randomReal(0.25, 3.14159 - 0.25));
        const int eggsBefore = rules()->countEggs();
        const Vec2 hit = shoot(next < 0 ? 0 : next, theta, 160, 80);
        ASSERT_NE(hit, Vec2(-1, -1)) << "shot " << shot << " never reached the board";
        cleared += rules()->countEggs() < eggsBefore ? 1 : 0;
        checkBoard(shot);
        if (HasFatalFailure()) {
            return;
        }
        // A few board ticks between shots, as the frames between two throws give.
        for (int i = 0; i < 3; ++i) {
            tick();
        }
        if (rules()->isFrozen() || rules()->countEggs() == 0) {
            newBoard();
        }
    }
    EXPECT_GT(cleared, 20) << "the games should clear groups often";
}

INSTANTIATE_TEST_SUITE_P(Modes, RandomShots,
                         ::testing::Values(Game{Mode::Level, 0}, Game{Mode::Endless, 0},
                                           Game{Mode::Endless, 1}, Game{Mode::Endless, 7}),
                         [](const ::testing::TestParamInfo<Game>& info) {
                             return info.param.mode == Mode::Level
                                        ? std::string("level")
                                        : "endless_last_row_" + std::to_string(info.param.lastRow);
                         });

} // namespace
} // namespace boardtest
