#include "app/headless/KeyPress.h"

#include "platform/headless/HeadlessRunner.h"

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
    {"enter", Code::KEY_ENTER},
};

} // namespace

std::optional<KeyPress> readKeyPress(const std::vector<std::string>& words, size_t first) {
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
    if (words.size() == first + 2) {
        const std::string& phase = words[first + 1];
        if (phase != "down" && phase != "up") {
            return std::nullopt;
        }
        key.phase = phase == "down" ? KeyPress::Phase::Down : KeyPress::Phase::Up;
    }
    return key;
}

std::string keyPressWords(const KeyPress& key) {
    std::string words;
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
    if (key.phase == KeyPress::Phase::Down ||
        (key.phase == KeyPress::Phase::Tap && !releasedOnly)) {
        runner.keyPressed(key.code);
    }
    if (key.phase != KeyPress::Phase::Down) {
        runner.keyReleased(key.code);
    }
}

} // namespace pellora::headless
