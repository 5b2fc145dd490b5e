// The contact test of a steady board (the aiming probe's lookup of nearby eggs only) against
// the full scan of the board, on random boards of both modes with eggs on their cells, nudged
// off them and flung far away: at every position both name the same cell.
#include "engine/base/Random.h"
#include "tests/board/BoardFixture.h"

namespace boardtest {
namespace {

using engine::Vec2;

struct Board {
    Mode mode;
    int lastRow;
};

class ContactLookup : public BoardTest, public ::testing::WithParamInterface<Board> {};

TEST_P(ContactLookup, NamesTheCellTheFullScanNamesEverywhere) {
    for (int seed = 0; seed < 6; ++seed) {
        start(GetParam().mode);
        engine::Random::seed(77 + seed);
        game()->setLastRowIndex(GetParam().lastRow);
        const int rows = rules()->getMaxRowDefault();
        for (int row = 0; row < rows; ++row) {
            for (int column = (row + GetParam().lastRow) % 2; column < 8; ++column) {
                if (engine::Random::randomInt(0, 99) >= 60 - 4 * row) {
                    continue;
                }
                pellora::EggSprite* egg = game()->put(column, row, engine::Random::randomInt(0, 7));
                const int move = engine::Random::randomInt(0, 9);
                if (move < 3) { // nudged: overlaps its neighbours, so scan order decides
                    egg->setPosition(egg->getPosition() +
                                     Vec2(static_cast<float>(engine::Random::randomInt(-20, 20)),
                                          static_cast<float>(engine::Random::randomInt(-20, 20))));
                } else if (move == 3 && seed % 3 == 0) { // falling far below
                    egg->setPosition(egg->getPosition() + Vec2(0, -5000.0f * (seed + 1)));
                }
            }
        }
        pellora::EggSprite* probe = pellora::EggSprite::create(0);
        probe->setVisible(false);
        game()->board()->addChild(probe);
        std::vector<Vec2> scanned;
        std::vector<Vec2> looked;
        std::vector<Vec2> positions;
        for (float y = -40; y < 520; y += 7.3f) {
            for (float x = -40; x < 360; x += 6.1f) {
                positions.emplace_back(x, y);
            }
        }
        for (const Vec2& at : positions) {
            probe->setPosition(at);
            scanned.push_back(rules()->findCollisionEgg(probe));
        }
        {
            const pellora::EggMatrixManager::SteadyBoard steady(*rules());
            for (const Vec2& at : positions) {
                probe->setPosition(at);
                looked.push_back(rules()->findCollisionEgg(probe));
            }
        }
        for (size_t i = 0; i < positions.size(); ++i) {
            ASSERT_EQ(looked[i], scanned[i])
                << "seed " << seed << " at " << positions[i].x << "," << positions[i].y;
        }
        probe->removeFromParent();
    }
}

INSTANTIATE_TEST_SUITE_P(BothModes, ContactLookup,
                         ::testing::Values(Board{Mode::Level, 0}, Board{Mode::Endless, 0},
                                           Board{Mode::Endless, 1}),
                         [](const auto& info) {
                             return std::string(info.param.mode == Mode::Level ? "Level"
                                                                               : "Endless") +
                                    std::to_string(info.param.lastRow);
                         });

} // namespace
} // namespace boardtest
