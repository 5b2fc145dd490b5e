/*
 * Turns the words for a key into a KeyPress and back, and plays a KeyPress to the runner. Both
 * directions search the one table kKeys, so the words written for a key in it read back as the
 * same key. Pad buttons have no path of their own: readPadButton swaps the button's word for a
 * key's word and lets readKeyPress do the rest.
 */
#include "app/headless/KeyPress.h"

#include "platform/headless/HeadlessRunner.h"

#include <utility>

namespace pellora::headless {
namespace {

using Code = engine::EventKeyboard::KeyCode;

struct KeyName {
    const char* word;
    Code code;
};

constexpr KeyName kKeys[] = {
    {"back", Code::KEY_BACK},         {"menu", Code::KEY_MENU},   {"left", Code::KEY_LEFT_ARROW},
    {"right", Code::KEY_RIGHT_ARROW}, {"up", Code::KEY_UP_ARROW}, {"down", Code::KEY_DOWN_ARROW},
    {"space", Code::KEY_SPACE},       {"tab", Code::KEY_TAB},     {"p", Code::KEY_P},
    {"enter", Code::KEY_ENTER},       {"pad-a", Code::KEY_PAD_A}, {"pad-x", Code::KEY_PAD_X},
};

// The pad's button words and the key words they come as.
constexpr std::pair<const char*, const char*> kPadButtons[] = {
    {"a", "pad-a"},   {"x", "pad-x"},     {"b", "back"}, {"start", "menu"},
    {"left", "left"}, {"right", "right"}, {"up", "up"},  {"down", "down"},
};

} // namespace

std::optional<KeyPress> readKeyPress(const std::vector<std::string>& words, size_t first) {
    // One or two words may stand from first on; a third makes the whole line unreadable rather
    // than being dropped.
    if (words.size() <= first || words.size() > first + 2) {
        return std::nullopt;
    }
    KeyPress key;
    bool known = false;
    for (const KeyName& name : kKeys) {
        if (words[first] == name.word) {
            key.code = name.code;
            known = true;
        }
    }
    if (!known) {
        return std::nullopt;
    }
    // Without a second word the phase stays Tap, the default of KeyPress.
    if (words.size() == first + 2) {
        const std::string& phase = words[first + 1];
        if (phase != "down" && phase != "up") {
            return std::nullopt;
        }
        key.phase = phase == "down" ? KeyPress::Phase::Down : KeyPress::Phase::Up;
    }
    return key;
}

std::optional<KeyPress> readPadButton(const std::vector<std::string>& words, size_t first) {
    if (words.size() <= first) {
        return std::nullopt;
    }
    for (const auto& [button, key] : kPadButtons) {
        if (words[first] == button) {
            // With the words "pad b down" and first 1, asKey is "b down" and then "back down",
            // which reads as KEY_BACK with phase Down. Surplus words are refused by readKeyPress.
            std::vector<std::string> asKey(words.begin() + static_cast<long>(first), words.end());
            asKey[0] = key;
            return readKeyPress(asKey, 0);
        }
    }
    return std::nullopt;
}

std::string keyPressWords(const KeyPress& key) {
    std::string words;
    // A code that is not in kKeys leaves the word empty, and the result would not read back.
    for (const KeyName& name : kKeys) {
        if (name.code == key.code) {
            words = name.word;
        }
    }
    if (key.phase == KeyPress::Phase::Down) {
        words += " down";
    } else if (key.phase == KeyPress::Phase::Up) {
        words += " up";
    }
    return words;
}

void giveKeyPress(platform_headless::HeadlessRunner& runner, const KeyPress& key) {
    // The game takes back and menu on their release: their tap is the release alone.
    const bool releasedOnly = key.code == Code::KEY_BACK || key.code == Code::KEY_MENU;
    // A tapped left arrow is pressed here and released below, in that order; a tapped back key
    // skips this step. An explicit down presses back and menu as well.
    if (key.phase == KeyPress::Phase::Down ||
        (key.phase == KeyPress::Phase::Tap && !releasedOnly)) {
        runner.keyPressed(key.code);
    }
    if (key.phase != KeyPress::Phase::Down) {
        runner.keyReleased(key.code);
    }
}

} // namespace pellora::headless
