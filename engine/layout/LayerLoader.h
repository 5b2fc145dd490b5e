// The loader of layers (full-screen nodes the size of the design resolution).
#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

class LayerLoader : public NodeLoader {
public:
    static LayerLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;

protected:
    LayerLoader() = default;
};

} // namespace engine
