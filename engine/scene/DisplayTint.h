// The colour and opacity a node is drawn with after cascading from its parents.
#pragma once

#include "engine/math/Color.h"

#include <cstdint>

namespace engine {

struct DisplayTint {
    Color3B color = Color3B::white();
    uint8_t opacity = 255;

    // This tint multiplied by a node's own colour and opacity.
    constexpr DisplayTint combinedWith(const Color3B& own, uint8_t ownOpacity) const {
        return {Color3B(static_cast<uint8_t>(color.r * own.r / 255),
                        static_cast<uint8_t>(color.g * own.g / 255),
                        static_cast<uint8_t>(color.b * own.b / 255)),
                static_cast<uint8_t>(opacity * ownOpacity / 255)};
    }
};

} // namespace engine
