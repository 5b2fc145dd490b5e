// TextureKey: the four parts and which of them were set.
#include "engine/files/TextureKey.h"

#include "engine/base/Log.h"

namespace engine {

namespace {

struct KeyState {
    std::array<uint32_t, 4> parts{};
    std::array<bool, 4> set{};
};

// The object is created on the first call, so a part can be set during static initialisation
// without depending on the order of files.
KeyState& state() {
    static KeyState key;
    return key;
}

} // namespace

void TextureKey::setKeyPart(int index, uint32_t value) {
    if (index < 0 || index > 3) {
        logError("textures", "texture key part %d ignored: parts are numbered 0 to 3", index);
        return;
    }
    state().parts[static_cast<size_t>(index)] = value;
    // Kept apart from the value because 0 is a valid part: four parts set to 0 make a complete
    // key.
    state().set[static_cast<size_t>(index)] = true;
}

bool TextureKey::isComplete() {
    for (bool set : state().set)
        if (!set)
            return false;
    return true;
}

std::array<uint32_t, 4> TextureKey::parts() {
    return state().parts;
}

void TextureKey::reset() {
    state() = KeyState();
}

} // namespace engine
