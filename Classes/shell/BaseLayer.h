// The base of every full screen (splash, main menu, the game scenes): the engine's layer with
// the game context, the three navigation moves a screen may wire to its buttons, and the one
// path by which a screen is laid out at the design size: when it enters, and again whenever the
// frame changes under it while it is on screen.
#pragma once

#include "Classes/shell/BaseNode.h"
#include "engine/director/FrameFollower.h"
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

    // Lays the screen out (relayout) and follows the frame until the screen leaves.
    void onEnter() override;
    void onExit() override;
    // Lays the screen out at the design size there is now, as a start at that size does: the
    // fractions and full-screen layers of its layout are applied again, then fitToScreen.
    void relayout();

protected:
    BaseLayer() = default;
    // What the screen fits to the design size itself, beyond what its layout says (art that
    // covers the screen, the board centred across it). It runs when the screen enters and after
    // every change of the design size, so it starts from the layout's values, not from its
    // own last result, and keeps what the player has done.
    virtual void fitToScreen() {}

private:
    engine::FrameFollower _frameFollower;
};

} // namespace pellora
