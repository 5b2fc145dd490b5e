// The first screen of every run: the splash artwork for 2.5 s, then the main menu (bubble
// edition) or straight into the Level game (egg edition). Built from "SplashScreen.layout".
#pragma once

#include "Classes/screens/LayoutMembers.h"
#include "Classes/shell/BaseLayer.h"
#include "engine/layout/LayoutCallbacks.h"

#include <cstdint>

namespace engine {
class Scene;
class Sprite;
} // namespace engine

namespace pellora {

class SplashLayer : public BaseLayer,
                    public engine::LayoutMemberAssigner,
                    public engine::LayoutLoadListener {
public:
    static constexpr const char* kLayoutFile = "SplashScreen.layout";
    // How long the artwork shows before the next screen.
    static constexpr float kSplashSeconds = 2.5f;

    // A scene holding the splash built from its layout; null (logged) when the layout gives
    // no splash.
    static engine::Scene* scene();
    // A splash without layout (members unbound); the layout loader makes it this way.
    static SplashLayer* create();
    const char* getClassName() const override { return "SplashLayer"; }

    // After kSplashSeconds, loadGameDataFinnish.
    void displaySplash();
    // Replaces the running scene, without a transition, by the edition's next screen; keeps
    // the running scene (logged) when that screen cannot be built.
    void loadGameDataFinnish();
    // The screen after the splash: the Level game for item type 0, the main menu otherwise.
    static engine::Scene* sceneAfterSplash(int32_t itemType);

    // Laid out (the artwork covering the visible area), then displaySplash.
    void onEnter() override;

    bool onAssignMember(engine::Ref* target, const std::string& memberName,
                        engine::Node* node) override;
    // Reports a missing "background" once.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    engine::Sprite* getBackground() const { return _background; }

protected:
    SplashLayer() = default;
    // The artwork covers the visible area.
    void fitToScreen() override;

private:
    engine::Sprite* _background = nullptr; // bound from "background"; part of the tree
    LayoutMembers _members;
};

} // namespace pellora
