// BaseLayer: set-up and navigation through the director.
#include "Classes/shell/BaseLayer.h"

#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/layout/LayoutPlacement.h"

namespace pellora {

BaseLayer* BaseLayer::create() {
    return engine::autoreleased(new BaseLayer(), [](BaseLayer& layer) { return layer.init(); });
}

bool BaseLayer::init() {
    // A failed layer set-up stops here, so BaseNode::init has not fetched the context then.
    return engine::Layer::init() && BaseNode::init();
}

void BaseLayer::onEnter() {
    engine::Layer::onEnter();
    // Laid out once by hand for the size at entry; the follower then handles later frame changes.
    relayout();
    _frameFollower.attach([this] { relayout(); });
}

void BaseLayer::onExit() {
    // Detached first, so no frame change lays out a screen that is already leaving.
    _frameFollower.detach();
    engine::Layer::onExit();
}

void BaseLayer::relayout() {
    // The layout's own values must be back in place before fitToScreen, which starts from them.
    engine::relayoutTree(*this, engine::Director::getInstance().getVisibleSize());
    fitToScreen();
}

void BaseLayer::menuBackCallback(engine::Ref* /*sender*/) {
    engine::Director::getInstance().popScene();
}

void BaseLayer::menuMenuCallback(engine::Ref* /*sender*/) {
    engine::Director::getInstance().popToRootScene();
}

void BaseLayer::menuCloseCallback(engine::Ref* /*sender*/) {
    engine::Director::getInstance().end();
}

} // namespace pellora
