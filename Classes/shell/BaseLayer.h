// The base of every full screen (splash, main menu, the game scenes): the engine's layer with
// the game context, and the three navigation moves a screen may wire to its buttons.
#pragma once

#include "Classes/shell/BaseNode.h"
#include "engine/scene/Layer.h"

namespace pellora {

class BaseLayer : public engine::Layer, public BaseNode {
public:
    static BaseLayer* create();
    const char* getClassName() const override { return "BaseLayer"; }

    // The layer's own set-up, then the context (BaseNode::init). Returns true.
    bool init() override;

    // Back to the scene below the running one.
    virtual void menuBackCallback(engine::Ref* sender);
    // Back to the bottom scene of the stack.
    virtual void menuMenuCallback(engine::Ref* sender);
    // Quits: ends the director's main loop.
    virtual void menuCloseCallback(engine::Ref* sender);

protected:
    BaseLayer() = default;
};

} // namespace pellora
