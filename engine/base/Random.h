// The one random source of the engine and the game. Seeding it makes a headless run
// reproducible on every standard library: the draws below use only raw 32-bit outputs of
// std::mt19937, whose sequence the C++ standard fixes, never a library's distributions.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    // The shared generator (default-seeded with 5489, the std::mt19937 default, until seed()).
    static std::mt19937& engine();
    static void seed(uint32_t value);

    // A whole number in [min, max], both bounds included (swapped when min > max).
    // Exact draw: n = max − min + 1; if n is 2^32 the raw output r is used, otherwise raw
    // outputs r ≥ 2^32 − (2^32 mod n) are rejected and the result is min + r mod n.
    static int randomInt(int min, int max);

    // A real number in [a, b) (a when a == b). Exact draw: two raw outputs r1, r2 give
    // t = ((r1 >> 5) · 2^26 + (r2 >> 6)) / 2^53 in [0, 1), and the result a + (b − a) · t,
    // moved just below b should rounding reach it.
    static double randomReal(double a, double b);
};

} // namespace engine
