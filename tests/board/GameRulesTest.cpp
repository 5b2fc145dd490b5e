// The usable aim on both sides of each bound, and the bot's whole-degree range derived from it.
#include "Classes/board/GameRules.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

namespace rules = pellora::rules;

TEST(GameRules, UsableAimsLieStrictlyInsideTheMarginsWithTheUpperBoundInDouble) {
    const struct {
        float theta;
        bool usable;
        const char* why;
    } cases[] = {
        {0.2f, false, "the margin itself"},
        {std::nextafter(0.2f, 1.0f), true, "the first float above it"},
        {static_cast<float>(M_PI / 2), true, "straight up"},
        // π − 0.2 in double is 2.94159265; the float nearest 2.9415927 (2.94159269) lies just
        // above it, the float below that is the last usable aim.
        {2.9415927f, false, "the float just above π − 0.2"},
        {std::nextafter(2.9415927f, 0.0f), true, "the float below it"},
        {0.0f, false, "level, to the left"},
        {static_cast<float>(M_PI), false, "level, to the right"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rules::isUsableAngle(c.theta), c.usable) << c.why;
    }
}

TEST(GameRules, TheBotsDegreeRangeIsTheUsableWholeDegrees) {
    const auto usable = [](int degrees) {
        return rules::isUsableAngle(static_cast<float>(degrees * M_PI / 180.0));
    };
    EXPECT_EQ(rules::kFirstAimDegree, 12);
    EXPECT_EQ(rules::kLastAimDegree, 168);
    EXPECT_TRUE(usable(rules::kFirstAimDegree));
    EXPECT_FALSE(usable(rules::kFirstAimDegree - 1));
    EXPECT_TRUE(usable(rules::kLastAimDegree));
    EXPECT_FALSE(usable(rules::kLastAimDegree + 1));
}

} // namespace
