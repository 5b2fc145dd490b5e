// A scene that plays between two scenes: it runs for a duration, drawing the outgoing and the
// incoming scene, and then hands over to the incoming one. The director does not give the
// incoming scene a second onEnter when the transition hands over.
//
// Moments: when the transition enters, the outgoing scene gets onExitTransitionDidStart and
// the incoming scene onEnter; when it has finished, the outgoing scene gets onExit and
// cleanup and the incoming one onEnterTransitionDidFinish.
#pragma once

#include "engine/scene/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    // A transition of `duration` seconds to `inScene` from the scene running now. The
    // plain transition shows the outgoing scene until the end, then cuts.
    static TransitionScene* create(float duration, Scene* inScene);
    const char* getClassName() const override { return "TransitionScene"; }

    Scene* getInScene() const { return _inScene.get(); }
    Scene* getOutScene() const { return _outScene.get(); }
    float getDuration() const { return _duration; }
    // Seconds since the transition entered.
    float getElapsed() const { return _elapsed; }
    // The part played, 0 … 1.
    float getProgress() const;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(DrawList& list, const AffineTransform& parentToWorld,
               const DisplayTint& inherited) override;

protected:
    TransitionScene() = default;
    bool initWithDuration(float duration, Scene* inScene);
    // Draws the two scenes for the current progress; subclasses change the look here.
    virtual void drawScenes(DrawList& list, const AffineTransform& parentToWorld,
                            const DisplayTint& inherited);
    // Hands over to the incoming scene (called once the duration has passed).
    void finish();

private:
    void step(float dt);

    RefPtr<Scene> _inScene;
    RefPtr<Scene> _outScene;
    float _duration = 0.0f;
    float _elapsed = 0.0f;
    bool _finished = false;
};

} // namespace engine
