// The blink waves of a board at rest, over a long run on the manual clock.
#include "tests/board/BoardFixture.h"

#include <vector>

namespace boardtest {
namespace {

using pellora::EggSprite;

class BlinkWaves : public BoardTest {
protected:
    // Rows 0–2 filled; the times (ms) of the ticks of a 20 s run at which an egg shows the light.
    std::vector<int64_t> litTicksOfARun() {
        for (int row = 0; row < 3; ++row) {
            for (int column = row % 2; column < 8; ++column) {
                game()->put(column, row, noGroupKind(column, row));
            }
        }
        std::vector<int64_t> lit;
        for (int64_t now = 31; now <= 20000; now += 31) {
            tick(31);
            for (engine::Node* child : game()->board()->getChildren()) {
                if (static_cast<EggSprite*>(child)->isLightShown()) {
                    lit.push_back(now);
                    break;
                }
            }
        }
        return lit;
    }
};

TEST_F(BlinkWaves, ANewRunWavesAsTheFirstOneDid) {
    // The first run ends after its first waves, with a 1 s pause between sweeps in force; a new
    // run draws its own pacing and waits 8 to 16 s again.
    const std::vector<int64_t> first = litTicksOfARun();
    ASSERT_GE(first.size(), 32u) << "two sweeps at least";
    start(Mode::Level);
    EXPECT_EQ(litTicksOfARun(), first);
}

TEST_F(BlinkWaves, SweepsComeInSeriesOfTwoToFour) {
    // Rows 0–2: odd steps, which start at row 1, still light column 0 through row 2.
    for (int row = 0; row < 3; ++row) {
        for (int column = row % 2; column < 8; ++column) {
            game()->put(column, row, noGroupKind(column, row));
        }
    }
    // One entry per tick that lit a column: the tick's time (ms) and the column.
    struct Lit {
        int64_t ms;
        int column;
    };
    std::vector<Lit> lit;
    constexpr int64_t kTick = 31;
    for (int64_t now = kTick; now <= 90000; now += kTick) {
        tick(kTick);
        int litColumn = -1;
        for (int column = 0; column < 8; ++column) {
            for (int row = 0; row < 3; ++row) {
                EggSprite* egg = game()->getEggAt(column, row);
                if (egg && egg->isLightShown() && litColumn != column) {
                    ASSERT_EQ(litColumn, -1) << "one column at a time, at " << now << " ms";
                    litColumn = column;
                }
            }
        }
        if (litColumn >= 0) {
            lit.push_back({now, litColumn});
        }
    }
    // Cut the lit ticks into sweeps (runs of consecutive ticks).
    std::vector<std::vector<Lit>> sweeps;
    for (size_t i = 0; i < lit.size(); ++i) {
        if (i == 0 || lit[i].ms - lit[i - 1].ms > kTick) {
            sweeps.emplace_back();
        }
        sweeps.back().push_back(lit[i]);
    }
    ASSERT_GE(sweeps.size(), 8u);
    EXPECT_LE(sweeps.front().front().ms, 16000 + kTick) << "the first wave waits 8 to 16 s";
    for (const auto& sweep : sweeps) {
        ASSERT_EQ(sweep.size(), 16u) << "two ticks per column";
        for (int step = 0; step < 16; ++step) {
            EXPECT_EQ(sweep[step].column, step / 2);
        }
    }
    // Gaps: about 1 s between the sweeps of a series, 6 to 10 s between series.
    int sweepsInSeries = 1;
    int seriesSeen = 0;
    for (size_t i = 1; i < sweeps.size(); ++i) {
        const int64_t gap = sweeps[i].front().ms - sweeps[i - 1].back().ms;
        if (gap <= 1000 + 2 * kTick) {
            EXPECT_GT(gap, 1000);
            ++sweepsInSeries;
            continue;
        }
        EXPECT_GT(gap, 6000) << "rest between series";
        EXPECT_LE(gap, 10000 + 2 * kTick) << "rest between series";
        EXPECT_GE(sweepsInSeries, 2);
        EXPECT_LE(sweepsInSeries, 4);
        sweepsInSeries = 1;
        ++seriesSeen;
    }
    EXPECT_GE(seriesSeen, 4);
}

} // namespace
} // namespace boardtest
