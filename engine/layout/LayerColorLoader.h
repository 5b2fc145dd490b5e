// The loader of colour layers: a layer filled with the entry's "fill" colour.
#pragma once

#include "engine/layout/LayerLoader.h"

namespace engine {

class LayerColorLoader : public LayerLoader {
public:
    static LayerColorLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool readProperties(Node* node, const Size& parentSize, const LayoutProperties& props,
                        LayoutReader& reader) override;

protected:
    LayerColorLoader() = default;
};

} // namespace engine
