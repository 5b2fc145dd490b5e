// Our own double reader and writer give the same results as the standard ones, so a settings or
// atlas file reads and writes the same texts in the browser build as on the desktop.
#include "engine/base/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

TEST(FloatText, TextsOfBothBuilds) {
    // the texts the settings and atlas files hold, written and read by the build's own helpers
    const std::pair<double, const char*> cases[] = {{0.5, "0.5"},
                                                    {123.25, "123.25"},
                                                    {1e5, "1e+05"},
                                                    {1e4, "10000"},
                                                    {1e-7, "1e-07"},
                                                    {0.1 + 0.2, "0.30000000000000004"},
                                                    {-2.5e-300, "-2.5e-300"},
                                                    {1e21, "1e+21"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(engine::shortestText(value), text);
        double read = 0.0;
        const engine::FloatTextRead result =
            engine::readDouble(text, text + std::strlen(text), read);
        EXPECT_EQ(result.status, std::errc());
        EXPECT_EQ(result.end, text + std::strlen(text));
        EXPECT_EQ(read, value);
    }
}

// Where the C++ library has the floating-point conversions, our own ones are held against them.
#if defined(__cpp_lib_to_chars)

void expectSameText(double value) {
    char buffer[32];
    const auto [end, status] = std::to_chars(buffer, buffer + sizeof buffer, value);
    ASSERT_EQ(status, std::errc());
    EXPECT_EQ(engine::shortestTextFallback(value), std::string(buffer, end)) << value;
}

TEST(FloatText, WritesTheStandardShortestText) {
    // fixed beats scientific (0.5, 123.25), scientific beats fixed (1e+05, 1e-07), a tie goes to
    // fixed (1e+04 vs 10000), the extremes and digits that need all 17 places
    for (double value : {0.0, -0.0, 1.0, -1.0, 0.5, 123.25, 100000.0, 10000.0, 1e-7, 0.001, 1e21,
                         123456789012.0, 0.1 + 0.2, 1.0 / 3.0, -2.5e-300, 5e-324,
                         std::numeric_limits<double>::max(), std::numeric_limits<double>::min()}) {
        expectSameText(value);
    }
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        uint64_t bits = random();
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) {
            expectSameText(value);
        }
        // numbers of a game's size: coordinates, times, scores
        expectSameText(std::ldexp(static_cast<double>(random() % 1000000), -int(random() % 20)));
    }
}

TEST(FloatText, ReadsWhatTheStandardReaderReads) {
    // texts the standard reader takes whole, in part (stops at the x, the second point, the
    // bare exponent) or refuses (a '+', a blank, a bare point), and one out of range
    for (const char* text :
         {"0",     "-0", "1.5", "-12.25e3", "1E-5",      ".5",    "5.",          "0x1p3",
          "1.2.3", "4e", "4e+", "inf",      "-Infinity", "nan",   "infinite",    "+1",
          " 1",    ".",  "-",   "",         "abc",       "1e999", "0.1000000001"}) {
        const char* last = text + std::strlen(text);
        double expected = -7.0, actual = -7.0;
        const auto standard = std::from_chars(text, last, expected);
        const engine::FloatTextRead ours = engine::readDoubleFallback(text, last, actual);
        EXPECT_EQ(ours.status, standard.ec) << text;
        EXPECT_EQ(ours.end - text, standard.ptr - text) << text;
        if (standard.ec == std::errc() && !std::isnan(expected)) {
            EXPECT_EQ(actual, expected) << text;
        }
    }
}

#endif

} // namespace
