// A key given by a script or a record: its word and what happens to it.
//
//   key back|menu|left|right|up|down|space|tab|p|enter|pad-a|pad-x [down|up]
//   pad a|b|x|start|left|right|up|down [down|up]
//
// A pad's buttons are keys (EventKeyboard.h): its A and X are pad-a and pad-x, B the back key,
// Start the menu key and the D-pad the arrows; a record writes them as keys.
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
// The pad button the words from `first` on name (pad's own words), as its key.
std::optional<KeyPress> readPadButton(const std::vector<std::string>& words, size_t first);
// "left down": the words scripts and records write for it.
std::string keyPressWords(const KeyPress& key);

// Gives the runner the key's press and release as its phase asks, for the next frame.
void giveKeyPress(platform_headless::HeadlessRunner& runner, const KeyPress& key);

constexpr const char* kKeyUsage =
    "key back|menu|left|right|up|down|space|tab|p|enter|pad-a|pad-x [down|up]";
constexpr const char* kPadUsage =
    "pad a|b|x|start|left|right|up|down [down|up] | pad stick X Y (-1 to 1)";

} // namespace pellora::headless
