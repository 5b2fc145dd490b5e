/*
 * Shows one message at a time on the director's overlay. Each toast is built from its measured
 * text, added under a fixed name and removed by a callback scheduled on itself, so showing a new
 * message first drops the one with that name.
 */
#include "plugins/local/Toast.h"

#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "plugins/local/OverlayStyle.h"

namespace plugins {

namespace style = overlay_style;

namespace {

constexpr const char* kName = "toast";
// Above every other simulation.
constexpr int kToastZOrder = 20;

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
    engine::Director& director = engine::Director::getInstance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    // One margin is left on each side of the strip and another on each side of the text within it:
    // a visible width of 320 gives a strip of 296 and a text width of 272.
    const float width = visible.width - 2 * style::kMargin;
    _message = message;

    engine::Label* label = engine::Label::create(
        message, style::kFont, style::kTextSize, engine::Size(width - 2 * style::kMargin, 0),
        engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP);
    label->setTextColor(style::kText);
    // The label has to exist before the layer is sized, because the strip's height follows from
    // the laid-out text.
    const float height = label->getContentSize().height + style::kMargin;
    initWithColor(style::kToast, engine::Size(width, height));
    setPosition(origin.x + style::kMargin, origin.y + visible.height * 0.78f);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(width / 2, height / 2);
    addChild(label);
}

} // namespace plugins
