/*
 * Makes colour layers that start opaque black and take the entry's "fill" before the inherited
 * properties are read.
 */
#include "engine/layout/LayerColorLoader.h"

#include "engine/base/Autoreleased.h"
#include "engine/layout/LayoutProperties.h"
#include "engine/scene/LayerColor.h"

namespace engine {

LayerColorLoader* LayerColorLoader::create() {
    return autoreleased(new LayerColorLoader());
}

Node* LayerColorLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
    return LayerColor::create(Color4B(0, 0, 0, 255));
}

bool LayerColorLoader::readProperties(Node* node, const Size& parentSize,
                                      const LayoutProperties& props, LayoutReader& reader) {
    if (auto fill = props.getColor4("fill")) {
        // The fill is split between the node's colour and its opacity: [255, 0, 0, 128] gives pure
        // red at opacity 128.
        node->setColor(Color3B(fill->r, fill->g, fill->b));
        node->setOpacity(fill->a);
    }
    // Explicit color/opacity keys still win over the fill.
    return LayerLoader::readProperties(node, parentSize, props, reader);
}

} // namespace engine
