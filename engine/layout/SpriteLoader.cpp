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
        SpriteFrameCache& cache = SpriteFrameCache::getInstance();
        if (cache.getSpriteFrameByName(*frameName)) {
            sprite->setSpriteFrame(*frameName);
        } else {
            // A lone picture goes; one that holds children stays, drawn without it, so that
            // what it holds is not lost with it.
            const bool holdsChildren = props.has("children");
            if (cache.isFirstReportOfMissingFrame(*frameName)) {
                props.complain("sprite frame \"" + *frameName + "\" is not in the frame cache; " +
                               (holdsChildren ? "sprites of it with children are drawn without it"
                                              : "sprites of it are skipped"));
            }
            if (!holdsChildren) {
                return false;
            }
        }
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
