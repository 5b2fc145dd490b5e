// A key given by a script or a record: its word and what happens to it.
//
//   key back|menu|left|right|up|down|space|tab|p|enter [down|up]
//
// Without down or up the key is tapped: pressed and let go in the same frame (back and menu,
// which the game takes on their release, are only let go, as records made before have them).
// down holds it until a later up.
#pragma once

#include "engine/events/EventKeyboard.h"

#include <optional>
#include <string>
#include <vector>

namespace platform_headless {
class HeadlessRunner;
}

namespace pellora::headless {

struct KeyPress {
    enum class Phase { Tap, Down, Up };
    engine::EventKeyboard::KeyCode code = engine::EventKeyboard::KeyCode::KEY_BACK;
    Phase phase = Phase::Tap;
};

// The key the words from `first` on name, all of them; nothing when they name none.
std::optional<KeyPress> readKeyPress(const std::vector<std::string>& words, size_t first);
// "left down": the words scripts and records write for it.
std::string keyPressWords(const KeyPress& key);

// Gives the runner the key's press and release as its phase asks, for the next frame.
void giveKeyPress(platform_headless::HeadlessRunner& runner, const KeyPress& key);

constexpr const char* kKeyUsage = "key back|menu|left|right|up|down|space|tab|p|enter [down|up]";

} // namespace pellora::headless
