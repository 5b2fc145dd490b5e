/*
 * Builds a coloured strip with a caption and a touch listener tied to it. setUp does the work once
 * the object exists; from then on the listener tests each new touch against the strip's own
 * rectangle, and counts and swallows the ones that hit.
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
    engine::Director& director = engine::Director::getInstance();
    const engine::Size visible = director.getVisibleSize();
    initWithColor(style::kBanner, engine::Size(visible.width, style::kBannerHeight));
    // The visible area need not start at 0,0, so the strip is placed at its origin.
    setPosition(director.getVisibleOrigin());
    setName("banner");
    _caption = caption;

    addChild(centredCaption(caption, style::kTextSize,
                            engine::Size(visible.width, style::kBannerHeight), style::kDarkText));

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // In node space the strip's lower-left corner is 0,0, so its size alone gives the bounds.
    // Touches exactly on an edge count as inside; a false answer leaves the touch to other
    // listeners.
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        const engine::Vec2 local = convertToNodeSpace(touch->getLocation());
        const bool inside = local.x >= 0 && local.y >= 0 && local.x <= getContentSize().width &&
                            local.y <= getContentSize().height;
        _touchesTaken += inside;
        return inside;
    };
    director.getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

} // namespace plugins
