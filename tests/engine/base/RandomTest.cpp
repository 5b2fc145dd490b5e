/*
 * Fixes how raw generator outputs become ints and reals, so that a seed keeps giving the same
 * sequence. The generator is shared static state, so a test seeds it before drawing and the order
 * of draws matters.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <vector>

namespace {

using engine::Random;

TEST(Random, DrawsFollowTheDocumentedMapping) {
    // The standard fixes std::mt19937's outputs: with the default seed 5489 the first is
    // 3499211612 and the second 581869302.
    Random::seed(5489);
    EXPECT_EQ(Random::randomInt(0, 9), 2);       // 3499211612 mod 10
    EXPECT_EQ(Random::randomInt(100, 100), 100); // one value, one draw used
    Random::seed(5489);
    // The range holds 11 values and the remainder is 6, so the draw is 1.
    EXPECT_EQ(Random::randomInt(-5, 5), -5 + static_cast<int>(3499211612u % 11));
    Random::seed(5489);
    // A real uses two draws: 27 high bits of the first and 26 of the second form a 53-bit integer,
    // divided by 2^53. Here t is about 0.8147, which gives about 3.629.
    const double t = static_cast<double>((uint64_t(3499211612u >> 5) << 26) | (581869302u >> 6)) /
                     9007199254740992.0;
    EXPECT_DOUBLE_EQ(Random::randomReal(2.0, 4.0), 2.0 + 2.0 * t);
}

TEST(Random, SameSeedSameSequence) {
    const auto run = [](uint32_t seed) {
        Random::seed(seed);
        std::vector<double> draws;
        for (int i = 0; i < 50; ++i) {
            draws.push_back(Random::randomInt(0, 5));
            draws.push_back(Random::randomReal(-1.0, 1.0));
        }
        return draws;
    };
    EXPECT_EQ(run(42), run(42));
    EXPECT_NE(run(42), run(43));
}

TEST(Random, BothBoundsAreReachedAndNeverPassed) {
    Random::seed(7);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        const int n = Random::randomInt(3, 1); // swapped bounds mean [1, 3]
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 3);
        seen.insert(n);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));

    for (int i = 0; i < 1000; ++i) {
        const double r = Random::randomReal(0.5, 0.75);
        ASSERT_GE(r, 0.5);
        ASSERT_LT(r, 0.75);
    }
    // Equal bounds return the bound itself, although the upper one is otherwise excluded.
    EXPECT_EQ(Random::randomReal(2.0, 2.0), 2.0);
}

// The full range has 2^32 values, one more than a 32-bit unsigned count can hold, so the span
// needs special care.
TEST(Random, WholeIntRangeDoesNotOverflow) {
    Random::seed(1);
    constexpr int lo = std::numeric_limits<int>::min();
    constexpr int hi = std::numeric_limits<int>::max();
    bool negative = false, positive = false;
    for (int i = 0; i < 64; ++i) {
        const int n = Random::randomInt(lo, hi);
        negative |= n < 0;
        positive |= n > 0;
    }
    EXPECT_TRUE(negative && positive);
    EXPECT_GE(Random::randomInt(hi - 1, hi), hi - 1);
    EXPECT_LE(Random::randomInt(lo, lo + 1), lo + 1);
}

} // namespace
