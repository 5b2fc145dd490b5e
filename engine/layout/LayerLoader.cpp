/*
 * Makes plain Layer nodes for layout entries; reading their properties is left entirely to the
 * inherited readProperties.
 */
#include "engine/layout/LayerLoader.h"

#include "engine/base/Autoreleased.h"
#include "engine/scene/Layer.h"

namespace engine {

LayerLoader* LayerLoader::create() {
    return autoreleased(new LayerLoader());
}

Node* LayerLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
    return Layer::create();
}

} // namespace engine
