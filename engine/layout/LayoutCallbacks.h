// The interfaces through which a layout's document root takes part in loading: it takes the
// nodes bound to member names, resolves the selectors named by buttons, and any node can be
// told that the loading of its document has finished.
#pragma once

#include "engine/scene/Control.h"

#include <functional>
#include <string>

namespace engine {

class Node;
class NodeLoader;
class Ref;

class LayoutMemberAssigner {
public:
    virtual ~LayoutMemberAssigner() = default;
    // Offered once for each node of the document that names a member; returns true when
    // the member name is one the target takes (even if the node is of the wrong kind and
    // is stored as none), false when the name means nothing to it.
    virtual bool onAssignMember(Ref* target, const std::string& memberName, Node* node) = 0;
};

class LayoutSelectorResolver {
public:
    using MenuHandler = std::function<void(Ref* sender)>;
    virtual ~LayoutSelectorResolver() = default;
    // The handler for a button's touch-up-inside selector; a handler without callback means
    // the name is not resolved. Key it by the method (Control::handler(this, &Class::method))
    // so that the screen can later remove and add the same handler by that key.
    virtual Control::Handler onResolveControlSelector(Ref* target, const std::string& selector) = 0;
    // Menu items are not used by our layouts: nothing is resolved unless a class says so.
    virtual MenuHandler onResolveMenuItemSelector(Ref* /*target*/,
                                                  const std::string& /*selector*/) {
        return {};
    }
};

class LayoutLoadListener {
public:
    virtual ~LayoutLoadListener() = default;
    // The whole document this node belongs to is built and its members are bound; the
    // node's children (and their children) have had this call already.
    virtual void onNodeLoaded(Node* node, NodeLoader* loader) = 0;
};

} // namespace engine
