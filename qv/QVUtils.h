// Walks over node subtrees: a pre-order visit, pausing and resuming a whole subtree (the
// dialog manager freezes the screen below a popup this way), and the list of descendants.
#pragma once

#include <functional>
#include <vector>

namespace engine {
class Node;
}

namespace qv {

// Calls action on node, then on each child in child order, depth first. A node's children
// are read when its turn comes, after the action on the node itself has run.
void doRecursively(engine::Node* node, const std::function<void(engine::Node*)>& action);

// Every descendant of node, each once: for children A (with A1, A2) and B (with B1) the list
// is B1, A1, A2, A, B (each child's own descendants go in front of what was built so far).
std::vector<engine::Node*> getChildren(engine::Node* node);

class QVUtils {
public:
    // Pauses the node and its whole subtree: scheduled updates, actions, node-bound listeners.
    static void pauseAll(engine::Node* node);
    static void resumeAll(engine::Node* node);
    // The same list as getChildren.
    static std::vector<engine::Node*> getDescendant(engine::Node* node);
};

} // namespace qv
