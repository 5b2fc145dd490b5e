// The loader of sprites: the picture is a sprite-frame name from the frame cache.
#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

class SpriteLoader : public NodeLoader {
public:
    static SpriteLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    // A "frame" that the cache does not hold makes a lone sprite unusable (it is skipped);
    // one with children, a member or an id stays, drawn without a picture.
    bool readProperties(Node* node, const Size& parentSize, const LayoutProperties& props,
                        LayoutReader& reader) override;

protected:
    SpriteLoader() = default;
};

} // namespace engine
