// The 128-bit key for encrypted texture files, handed over by the app at start-up in four
// 32-bit parts (0 to 3). The value itself is a setting of the app, never a constant in code.
// Today's texture files are plain PNG images and need no key; a reader of encrypted
// textures takes it from here.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

class TextureKey {
public:
    // Sets part `index` (0 to 3); any other index is logged and ignored.
    static void setKeyPart(int index, uint32_t value);
    // True once all four parts were set.
    static bool isComplete();
    // The parts in order 0 to 3 (unset parts are 0).
    static std::array<uint32_t, 4> parts();
    // Forgets the key (tests).
    static void reset();
};

} // namespace engine
