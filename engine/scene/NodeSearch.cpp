/*
 * Recurses through a node tree, testing visibility before the name, so a hidden match is passed
 * over and the search goes on with its siblings.
 */
#include "engine/scene/NodeSearch.h"

#include "engine/scene/Node.h"

namespace engine {

Node* findVisibleNamed(Node* root, const std::string& name) {
    if (!root || !root->isVisible()) {
        return nullptr;
    }
    if (root->getName() == name) {
        return root;
    }
    for (Node* child : root->getChildren()) {
        if (Node* found = findVisibleNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace engine
