// A transition through a colour: the outgoing scene fades into the colour during the first
// half, then the incoming scene fades out of it.
#pragma once

#include "engine/director/TransitionScene.h"

namespace engine {

class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* inScene,
                                  const Color3B& color = Color3B::black());
    const char* getClassName() const override { return "TransitionFade"; }

protected:
    TransitionFade() = default;
    void drawScenes(DrawList& list, const AffineTransform& parentToWorld,
                    const DisplayTint& inherited) override;

private:
    Color3B _fadeColor;
};

} // namespace engine
