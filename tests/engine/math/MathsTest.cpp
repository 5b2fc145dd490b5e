// The engine's own elementary functions: close to the C library's, with its special values, and
// the same bits on every platform (the browser build runs this suite too).
#include "engine/math/Maths.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Distance in units in the last place between two finite doubles of the same sign.
int64_t ulps(double a, double b) {
    int64_t ia = 0, ib = 0;
    std::memcpy(&ia, &a, sizeof a);
    std::memcpy(&ib, &b, sizeof b);
    return ia > ib ? ia - ib : ib - ia;
}

// Close in ulps, or (near a zero of the function) within a few ulps of 1.
void expectClose(double ours, double library, const char* what, double x) {
    const bool near = std::fabs(ours - library) <= 4e-16 ||
                      (std::signbit(ours) == std::signbit(library) && ulps(ours, library) <= 4);
    EXPECT_TRUE(near) << what << "(" << x << "): " << ours << " vs " << library;
}

TEST(Maths, AgreesWithTheCLibraryOverTheGamesRanges) {
    // angles of many turns both ways, the aim's quadrants, easing times in [0, 1], the bot's
    // uniform draws in (0, 1]
    for (int i = -20000; i <= 20000; ++i) {
        const double angle = i * 0.00314159 * 3.7;
        expectClose(engine::maths::sin(angle), std::sin(angle), "sin", angle);
        expectClose(engine::maths::cos(angle), std::cos(angle), "cos", angle);
        const double y = std::sin(i * 0.37) * (1 + i % 97), x = std::cos(i * 0.53) * (1 + i % 89);
        expectClose(engine::maths::atan2(y, x), std::atan2(y, x), "atan2", y);
    }
    for (int i = 1; i <= 10000; ++i) {
        const double t = i / 10000.0;
        expectClose(engine::maths::log(t), std::log(t), "log", t);
        expectClose(engine::maths::exp(-10 * t), std::exp(-10 * t), "exp", t);
        expectClose(engine::maths::pow(t, 1 / 2.5), std::pow(t, 1 / 2.5), "pow", t);
        const float f = static_cast<float>(t);
        EXPECT_NEAR(engine::maths::pow(2.0f, -10.0f * f), std::pow(2.0f, -10.0f * f), 1e-7f);
        EXPECT_NEAR(engine::maths::sin(f * 7.0f), std::sin(f * 7.0f), 2e-7f);
    }
    for (double x : {1e-300, 3.5, 1e10, 1e300}) {
        expectClose(engine::maths::log(x), std::log(x), "log", x);
    }
}

TEST(Maths, SpecialValuesAsTheCLibraryHasThem) {
    const double inf = std::numeric_limits<double>::infinity();
    // the axes and the four quadrants' corners, signed zeros and infinities
    const double pairs[][2] = {{0.0, 1.0},  {0.0, -1.0},  {-0.0, -1.0}, {1.0, 0.0},   {-1.0, 0.0},
                               {0.0, 0.0},  {-0.0, -0.0}, {1.0, 1.0},   {-1.0, -1.0}, {inf, inf},
                               {-inf, inf}, {1.0, -inf},  {-1.0, -inf}, {3.0, 1e-300}};
    for (const auto& p : pairs) {
        const double ours = engine::maths::atan2(p[0], p[1]), library = std::atan2(p[0], p[1]);
        EXPECT_EQ(std::signbit(ours), std::signbit(library)) << p[0] << ", " << p[1];
        EXPECT_NEAR(ours, library, 1e-15) << p[0] << ", " << p[1];
    }
    EXPECT_TRUE(std::isnan(engine::maths::sin(inf)));
    EXPECT_TRUE(std::isnan(engine::maths::log(-1.0)));
    EXPECT_EQ(engine::maths::log(0.0), -inf);
    EXPECT_EQ(engine::maths::log(1.0), 0.0);
    EXPECT_EQ(engine::maths::exp(0.0), 1.0);
    EXPECT_EQ(engine::maths::exp(-1000.0), 0.0);
    EXPECT_EQ(engine::maths::exp(1000.0), inf);
    EXPECT_EQ(engine::maths::pow(0.0, 2.0), 0.0);
    EXPECT_EQ(engine::maths::pow(5.0, 0.0), 1.0);
    EXPECT_EQ(engine::maths::pow(0.0f, 0.4f), 0.0f);
    EXPECT_NEAR(engine::maths::pow(-2.0, 3.0), -8.0, 1e-14);
    EXPECT_TRUE(std::isnan(engine::maths::pow(-2.0, 0.5)));
    EXPECT_EQ(engine::maths::sin(0.0f), 0.0f);
    EXPECT_EQ(engine::maths::cos(0.0f), 1.0f);
}

TEST(Maths, TheSameBitsOnEveryPlatform) {
    // A hash of the results over the game's ranges, made on the desktop: the browser build's
    // suite fails here when its results part from the desktop's in a single bit.
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](double value) {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        hash = (hash ^ bits) * 1099511628211ull;
    };
    for (int i = -3000; i <= 3000; ++i) {
        const float angle = static_cast<float>(i) * 0.0021f;
        mix(engine::maths::sin(angle));
        mix(engine::maths::cos(angle));
        mix(engine::maths::atan2(angle, 0.75f - angle));
        mix(engine::maths::sin(i * 0.0123));
        mix(engine::maths::log((i + 3001) / 6002.0));
        mix(engine::maths::pow(std::fabs(angle) / 6.3f, 0.4f));
    }
    EXPECT_EQ(hash, 540436323500208184u);
}

} // namespace
