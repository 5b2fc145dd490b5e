// The saw-tooth figures of validate: chapters whose last five levels measure above the first
// five, the slope of the chapter means, and levels without a figure left out.
#include "tools/levels/SawTooth.h"

#include <gtest/gtest.h>

namespace {

using leveltools::measureSawTooth;

TEST(SawTooth, CountsRisingChaptersAndTheSlopeOfTheirMeans) {
    // Chapter c (0-based): level i of it measures c + i / 19, so each chapter rises and the
    // chapter means climb by one a chapter.
    const auto rising = [](int level) -> std::optional<double> {
        const int c = (level - 1) / 20, i = (level - 1) % 20;
        return c + i / 19.0;
    };
    const leveltools::SawTooth all = measureSawTooth(1, 60, rising);
    EXPECT_EQ(all.chapters, 3);
    EXPECT_EQ(all.rising, 3);
    EXPECT_NEAR(all.slope, 1.0, 1e-9);
    // Only whole chapters count: 5-70 holds chapters 21-40 and 41-60.
    EXPECT_EQ(measureSawTooth(5, 70, rising).chapters, 2);
    EXPECT_EQ(measureSawTooth(5, 30, rising).chapters, 0);
}

TEST(SawTooth, LevelsWithoutAFigureAreLeftOut) {
    // The last level of each chapter has no figure (never won): the last five of the others
    // still measure above the first five, and the means still climb by one a chapter.
    const auto gaps = [](int level) -> std::optional<double> {
        const int c = (level - 1) / 20, i = (level - 1) % 20;
        if (i == 19) {
            return std::nullopt;
        }
        return 10.0 + c + i / 19.0; // counted as 0, the gap would sink the last five
    };
    const leveltools::SawTooth figures = measureSawTooth(1, 60, gaps);
    EXPECT_EQ(figures.rising, 3);
    EXPECT_NEAR(figures.slope, 1.0, 1e-9);
    // A chapter with no figure at all adds no mean, and the others keep their place.
    const auto emptyMiddle = [&](int level) -> std::optional<double> {
        return level > 20 && level <= 40 ? std::nullopt : gaps(level);
    };
    const leveltools::SawTooth holed = measureSawTooth(1, 60, emptyMiddle);
    EXPECT_EQ(holed.chapters, 3);
    EXPECT_EQ(holed.rising, 2);
    EXPECT_NEAR(holed.slope, 1.0, 1e-9);
}

} // namespace
