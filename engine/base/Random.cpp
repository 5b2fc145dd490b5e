// The shared generator and its exactly specified draws (see Random.h).
#include "engine/base/Random.h"

#include <cmath>
#include <utility>

namespace engine {

std::mt19937& Random::engine() {
    static std::mt19937 generator; // default seed 5489
    return generator;
}

void Random::seed(uint32_t value) {
    engine().seed(value);
}

int Random::randomInt(int min, int max) {
    if (min > max)
        std::swap(min, max);
    const uint64_t count = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
    constexpr uint64_t kOutputs = uint64_t(1) << 32;
    if (count == kOutputs)
        return static_cast<int>(static_cast<int64_t>(min) + engine()());
    // Reject the top partial block so that every residue is equally likely.
    const uint64_t limit = kOutputs - kOutputs % count;
    uint64_t draw;
    do {
        draw = engine()();
    } while (draw >= limit);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % count));
}

double Random::randomReal(double a, double b) {
    const uint64_t high = engine()() >> 5;                                         // 27 bits
    const uint64_t low = engine()() >> 6;                                          // 26 bits
    const double t = static_cast<double>((high << 26) | low) / 9007199254740992.0; // 2^53
    const double result = a + (b - a) * t;
    if (a < b && result >= b)
        return std::nextafter(b, a);
    if (a > b && result <= b)
        return std::nextafter(b, a);
    return result;
}

} // namespace engine
