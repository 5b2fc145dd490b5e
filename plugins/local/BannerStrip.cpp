/*
 * Builds a coloured strip with a centred caption and keeps it along the bottom of the visible
 * area. create() runs setUp(), which lays the strip out once and registers its touch listener.
 * From onEnter() to onExit() the frame follower can call layOut() again, so size, position and
 * caption are all worked out there.
 */
#include "plugins/local/BannerStrip.h"

#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/Label.h"
#include "plugins/local/CentredCaption.h"
#include "plugins/local/OverlayStyle.h"

namespace plugins {

namespace style = overlay_style;

BannerStrip* BannerStrip::create(const std::string& caption) {
    return engine::autoreleased(new BannerStrip(),
                                [&](BannerStrip& strip) { strip.setUp(caption); });
}

void BannerStrip::setUp(const std::string& caption) {
    _caption = caption;
    initWithColor(style::kBanner, engine::Size());
    setName("banner");
    layOut();

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        const engine::Vec2 local = convertToNodeSpace(touch->getLocation());
        const bool inside = local.x >= 0 && local.y >= 0 && local.x <= getContentSize().width &&
                            local.y <= getContentSize().height;
        // The bool adds 1 for a touch inside and 0 otherwise. Both edges count as inside, so a
        // touch at exactly the strip's height is taken.
        _touchesTaken += inside;
        return inside;
    };
    engine::Director::getInstance().getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
}

void BannerStrip::layOut() {
    engine::Director& director = engine::Director::getInstance();
    const engine::Size strip(director.getVisibleSize().width, style::kBannerHeight);
    setContentSize(strip);
    setPosition(director.getVisibleOrigin());
    // The old caption was made for the previous size; without this each new layout would stack
    // another label on it.
    removeAllChildren();
    addChild(centredCaption(_caption, style::kTextSize, strip, style::kDarkText));
}

void BannerStrip::onEnter() {
    LayerColor::onEnter();
    _frameFollower.attach([this] { layOut(); });
}

void BannerStrip::onExit() {
    // Detached first, mirroring onEnter(), because the callback holds a bare pointer to this
    // strip.
    _frameFollower.detach();
    LayerColor::onExit();
}

} // namespace plugins
