#include "engine/layout/SpriteLoader.h"

#include "engine/base/Autoreleased.h"
#include "engine/layout/LayoutProperties.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

SpriteLoader* SpriteLoader::create() {
    return autoreleased(new SpriteLoader());
}

Node* SpriteLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
    return Sprite::create();
}

bool SpriteLoader::readProperties(Node* node, const Size& parentSize, const LayoutProperties& props,
                                  LayoutReader& reader) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (!sprite) {
        props.complain(std::string("a sprite entry built a ") + node->getClassName() +
                       ", not a sprite; skipped");
        return false;
    }
    if (auto frameName = props.getString("frame")) {
        SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(*frameName);
        if (!frame) {
            props.complain("sprite frame \"" + *frameName +
                           "\" is not in the frame cache; skipped");
            return false;
        }
        sprite->setSpriteFrame(*frameName);
    }
    if (auto flip = props.getBool("flipX")) {
        sprite->setFlippedX(*flip);
    }
    if (auto flip = props.getBool("flipY")) {
        sprite->setFlippedY(*flip);
    }
    return NodeLoader::readProperties(node, parentSize, props, reader);
}

} // namespace engine
