/*
 * Builds a touchable button from a box, an optional picture and a caption, and runs its action on
 * a completed tap. A touch is claimed only when it begins inside a visible button, and its end is
 * tested again, so sliding off before letting go cancels the tap.
 */
#include "plugins/local/OverlayButton.h"

#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "plugins/local/CentredCaption.h"
#include "plugins/local/OverlayStyle.h"

#include <utility>

namespace plugins {

namespace style = overlay_style;

OverlayButton* OverlayButton::create(const std::string& title, float width,
                                     const engine::Color4B& color, std::function<void()> action,
                                     const char* picture) {
    return engine::autoreleased(new OverlayButton(), [&](OverlayButton& button) {
        button.setUp(title, width, color, std::move(action), picture);
    });
}

void OverlayButton::setUp(const std::string& title, float width, const engine::Color4B& color,
                          std::function<void()> action, const char* picture) {
    // No picture name, or a name whose frame is not in the cache, leaves the plain coloured box.
    engine::SpriteFrame* frame =
        picture ? engine::SpriteFrameCache::getInstance().getSpriteFrameByName(picture) : nullptr;
    const engine::Size size(width, style::kButtonHeight);
    // With a picture the box turns transparent but keeps its size, which contains uses as the
    // touch area.
    initWithColor(frame ? engine::Color4B(0, 0, 0, 0) : color, size);
    if (frame) {
        engine::Sprite* pill = engine::Sprite::createWithSpriteFrame(frame);
        const engine::Size art = pill->getContentSize();
        // Each axis is stretched on its own: art of 200 x 50 on a button 226 wide is scaled by
        // 1.13 and 0.68. Art of zero size is left unscaled, which avoids a division by zero.
        if (art.width > 0 && art.height > 0) {
            pill->setScale(size.width / art.width, size.height / art.height);
        }
        pill->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pill->setPosition(size.width / 2, size.height / 2);
        addChild(pill);
    }
    setName(title);
    _title = title;
    _action = std::move(action);

    // Added after the picture so that the title is drawn over it.
    addChild(centredCaption(title, style::kButtonTextSize,
                            engine::Size(width, style::kButtonHeight), style::kText));

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return isVisible() && contains(touch->getLocation());
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        if (contains(touch->getLocation()) && _action) {
            // Kept: the action may take the button off the screen.
            engine::RefPtr<OverlayButton> keep(this);
            const std::function<void()> action = _action;
            action();
        }
    };
    engine::Director::getInstance().getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
}

// Compares in the button's own coordinates, so its place within its parents is already accounted
// for. The edges count as inside: a button 84 wide accepts x from 0 to 84.
bool OverlayButton::contains(const engine::Vec2& worldPoint) const {
    const engine::Vec2 local = convertToNodeSpace(worldPoint);
    const engine::Size& size = getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

} // namespace plugins
