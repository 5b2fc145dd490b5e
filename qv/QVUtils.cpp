/*
 * Walks node trees for the dialog manager, which pauses and resumes whole subtrees through
 * pauseAll() and resumeAll(). Both pass one action to doRecursively(), which handles a node before
 * its children.
 */
#include "qv/QVUtils.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace qv {

void doRecursively(engine::Node* node, const std::function<void(engine::Node*)>& action) {
    action(node);
    // A held copy: the action on one child may add or remove this node's children.
    const std::vector<engine::RefPtr<engine::Node>> children(node->getChildren().begin(),
                                                             node->getChildren().end());
    for (const engine::RefPtr<engine::Node>& child : children) {
        doRecursively(child.get(), action);
    }
}

std::vector<engine::Node*> getChildren(engine::Node* node) {
    std::vector<engine::Node*> list;
    for (engine::Node* child : node->getChildren()) {
        list.push_back(child);
        std::vector<engine::Node*> below = getChildren(child);
        // Deeper nodes go to the front: for children A and B with one child each, A1 and B1, the
        // result is B1, A1, A, B.
        list.insert(list.begin(), below.begin(), below.end());
    }
    return list;
}

void QVUtils::pauseAll(engine::Node* node) {
    doRecursively(node, [](engine::Node* n) { n->pause(); });
}

void QVUtils::resumeAll(engine::Node* node) {
    // No record is kept of nodes paused beforehand, so those are resumed as well.
    doRecursively(node, [](engine::Node* n) { n->resume(); });
}

std::vector<engine::Node*> QVUtils::getDescendant(engine::Node* node) {
    return getChildren(node);
}

} // namespace qv
