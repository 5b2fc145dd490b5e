/*
 * Redraws until a raw value is in range, then scales it linearly.
 */
#include "Classes/gameplay/RangeRand.h"

#include "engine/base/Random.h"

#include <cstdint>

namespace pellora {

float fgRangeRand(float a, float b) {
    constexpr uint32_t kLimit = 0x80000000u;       // 2^31
    constexpr float kScale = 1.0f / 2147483648.0f; // 2^−31, exact in single precision
    uint32_t value = 0;
    do {
        value = static_cast<uint32_t>(engine::Random::engine()());
    } while (value >= kLimit);
    // With a = −1 and b = 1, a draw of 2^30 gives 0.
    return a + (b - a) * static_cast<float>(value) * kScale;
}

} // namespace pellora
