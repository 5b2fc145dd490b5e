// Finding a node of a tree by its name, as a player sees the tree: what is hidden, and
// everything below it, is not there.
#pragma once

#include <string>

namespace engine {

class Node;

// The first visible node of that name below root (root included), depth first, children in
// their order; hidden subtrees are skipped. Null when there is none or root is null.
Node* findVisibleNamed(Node* root, const std::string& name);

} // namespace engine
