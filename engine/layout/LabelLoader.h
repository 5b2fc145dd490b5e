// The loader of text labels: text, font file, size, colour, alignment and wrapping box.
#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

class LabelLoader : public NodeLoader {
public:
    static LabelLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool readProperties(Node* node, const Size& parentSize, const LayoutProperties& props,
                        LayoutReader& reader) override;

protected:
    LabelLoader() = default;
};

} // namespace engine
