#include "engine/layout/LayerLoader.h"

#include "engine/scene/Layer.h"

namespace engine {

LayerLoader* LayerLoader::create() {
    auto* loader = new LayerLoader();
    loader->autorelease();
    return loader;
}

Node* LayerLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
    return Layer::create();
}

} // namespace engine
