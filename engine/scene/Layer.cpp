/*
 * Sizes a new layer to the director's window size once, in init(); later changes are not followed
 * here.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"

namespace engine {

Layer* Layer::create() {
    return autoreleased(new Layer(), [](Layer& layer) { layer.init(); });
}

bool Layer::init() {
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

} // namespace engine
