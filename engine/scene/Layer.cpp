#include "engine/scene/Layer.h"

#include "engine/director/Director.h"

namespace engine {

Layer* Layer::create() {
    Layer* layer = new Layer();
    layer->init();
    layer->autorelease();
    return layer;
}

bool Layer::init() {
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

} // namespace engine
