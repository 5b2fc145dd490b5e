#include "plugins/local/Toast.h"

#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/platform/FontMetrics.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Label.h"
#include "plugins/local/OverlayStyle.h"

#include <string>

namespace plugins {

namespace style = overlay_style;

namespace {

constexpr const char* kName = "toast";
// Above every other simulation.
constexpr int kToastZOrder = 20;

bool fits(const std::string& text, float width) {
    return engine::Platform::fonts().measureText(text, style::kFont, style::kTextSize).width <=
           width;
}

// The longest start of the word that fits the width, cut between characters (never inside
// one of UTF-8's multi-byte sequences); at least one character.
size_t fittingStart(const std::string& word, float width) {
    size_t cut = word.size();
    while (cut > 1 && !fits(word.substr(0, cut), width)) {
        --cut;
        while (cut > 1 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) {
            --cut;
        }
    }
    return cut;
}

// The label wraps at spaces; a word wider than the toast (a link) is broken into lines where it
// reaches the edge, so that all of it stays on the screen.
std::string breakLongWords(const std::string& text, float width) {
    std::string broken;
    std::string word;
    const auto endWord = [&] {
        while (!fits(word, width)) {
            const size_t cut = fittingStart(word, width);
            if (cut >= word.size()) {
                break;
            }
            broken += word.substr(0, cut) + "\n";
            word.erase(0, cut);
        }
        broken += word;
        word.clear();
    };
    for (const char c : text) {
        if (c == ' ' || c == '\n') {
            endWord();
            broken += c;
        } else {
            word += c;
        }
    }
    endWord();
    return broken;
}

} // namespace

Toast* Toast::show(const std::string& message) {
    engine::Node* overlay = engine::Director::getInstance().getOverlay();
    overlay->removeChildByName(kName);
    Toast* toast = engine::autoreleased(new Toast(), [&](Toast& made) { made.setUp(message); });
    overlay->addChild(toast, kToastZOrder, kName);
    toast->scheduleOnce([toast](float) { toast->removeFromParentAndCleanup(true); }, kSeconds,
                        "expire");
    return toast;
}

void Toast::setUp(const std::string& message) {
    _message = message;
    initWithColor(style::kToast, engine::Size());
    layOut();
}

void Toast::layOut() {
    engine::Director& director = engine::Director::getInstance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    const float width = visible.width - 2 * style::kMargin;
    removeAllChildren();

    const float textWidth = width - 2 * style::kMargin;
    engine::Label* label = engine::Label::create(
        breakLongWords(_message, textWidth), style::kFont, style::kTextSize,
        engine::Size(textWidth, 0), engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP);
    label->setTextColor(style::kText);
    const float height = label->getContentSize().height + style::kMargin;
    setContentSize(engine::Size(width, height));
    // At the bottom, clear of the popups' titles at their tops (the popups leave the bottom
    // tenth of the screen free).
    setPosition(origin.x + style::kMargin, origin.y + style::kMargin / 2);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(width / 2, height / 2);
    addChild(label);
}

void Toast::onEnter() {
    LayerColor::onEnter();
    _frameFollower.attach([this] { layOut(); });
}

void Toast::onExit() {
    _frameFollower.detach();
    LayerColor::onExit();
}

} // namespace plugins
