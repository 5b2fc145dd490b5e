// The loader of plain nodes: creates a node for a layout entry and reads the properties that
// every node has. Loaders of other kinds and of the game's own classes derive from it.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Size.h"

namespace engine {

class LayoutProperties;
class LayoutReader;
class Node;

class NodeLoader : public Ref {
public:
    static NodeLoader* create();

    // Makes the node for one layout entry; parent is the node it will be added to (null
    // for a document root). Custom-class loaders override this to build the game's class.
    virtual Node* createNode(Node* parent, LayoutReader* reader);
    // Reads the entry's properties into the node. parentSize is the content size fractions
    // refer to. Returns false when the node cannot be used; the reader then skips it.
    virtual bool readProperties(Node* node, const Size& parentSize, const LayoutProperties& props,
                                LayoutReader& reader);

protected:
    NodeLoader() = default;
};

} // namespace engine
