// BaseLayer: set-up and navigation through the director.
#include "Classes/shell/BaseLayer.h"

#include "engine/director/Director.h"

namespace pellora {

BaseLayer* BaseLayer::create() {
    auto* layer = new BaseLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool BaseLayer::init() {
    return engine::Layer::init() && BaseNode::init();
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
