/*
 * Builds sprites for layout entries and gives them their frame and flips before the base loader
 * reads the common properties. The result of readProperties decides whether the node is kept, and
 * the sprite frame cache is asked first whether the named frame exists.
 */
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
    // A derived loader may override createNode and return another class, so the type is tested
    // here.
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
            // A lone picture goes; one that others count on (its children, the document
            // root's member, the timeline tracks that name its id) stays, drawn without it.
            const bool countedOn = props.has("children") || props.has("member") || props.has("id");
            // Only the log line depends on this test; whether the sprite stays is decided below
            // for each entry.
            if (cache.isFirstReportOfMissingFrame(*frameName)) {
                props.complain("sprite frame \"" + *frameName +
                               "\" is not in the frame cache; sprites of it are drawn without "
                               "it, or skipped when nothing counts on them");
            }
            // An entry with just a frame and a position is dropped here; the same entry with an id
            // goes on and still gets its flips and position.
            if (!countedOn) {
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
