// The loader of push buttons: per-state background frames, titles and title colours, and the
// selector its touch-up-inside calls on the document root.
#pragma once

#include "engine/layout/NodeLoader.h"

#include <string>

namespace engine {

class LayoutSelectorResolver;
class Ref;

class ControlButtonLoader : public NodeLoader {
public:
    static ControlButtonLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    // A background frame that the cache does not hold is left out: the button stays, with its
    // title, selector and member, keeps a tappable size and, when its normal picture is the
    // one missing, shows a plain plate in its place.
    bool readProperties(Node* node, const Size& parentSize, const LayoutProperties& props,
                        LayoutReader& reader) override;

    // Adds the handler that root's resolver gives for the selector to the button's
    // touch-up-inside; false when the button is not one or the selector is not resolved.
    static bool connectSelector(Node* button, Ref* root, const std::string& selector,
                                LayoutSelectorResolver& resolver);

protected:
    ControlButtonLoader() = default;
};

} // namespace engine
