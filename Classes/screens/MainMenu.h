// The main menu: the Level and Endless buttons (the Level button's title names the level the
// player has reached), the thrower idling, and, when the player comes back from a game, an
// interstitial if one is ready. Built from "MainMenu.layout".
#pragma once

#include "Classes/screens/FocusRing.h"
#include "Classes/screens/LayoutMembers.h"
#include "Classes/shell/BaseLayer.h"
#include "engine/layout/LayoutCallbacks.h"
#include "engine/layout/TimelinePlayer.h"

#include <memory>

namespace engine {
class ControlButton;
class Scene;
class Sprite;
} // namespace engine

namespace pellora {

class Dinosaur;

class MainMenu : public BaseLayer,
                 public engine::LayoutSelectorResolver,
                 public engine::LayoutMemberAssigner,
                 public engine::LayoutLoadListener {
public:
    static constexpr const char* kLayoutName = "MainMenu";

    // A scene holding the menu built from its layout, which keeps the layout's timeline
    // players; showInterstitial: opened from a game. Null (logged) when the layout gives no
    // menu, so the caller keeps its scene.
    static engine::Scene* scene(bool showInterstitial);
    // A menu without layout (members unbound, no players, flag off); the layout loader makes it
    // this way.
    static MainMenu* create();
    const char* getClassName() const override { return "MainMenu"; }

    // The level the Level button names for the stored "CurrentLevel": the stored number when it
    // is a built-in level (1 to 600), else 1, the level Level mode then starts.
    static int captionLevel(int storedLevel);

    // The click (when sound is on), then the Level or the Endless game, without a transition.
    void onLevelSelectClicked(engine::Ref* sender, engine::Control::EventType event);
    void onEndlessSelectClicked(engine::Ref* sender, engine::Control::EventType event);

    // Laid out (the artwork covering the screen), puts the thrower into its idle pose and writes
    // "LEVEL N" on the Level button (normal and highlighted); the keys reach the buttons
    // through the focus ring.
    void onEnter() override;
    void onExit() override;
    // Hides the banner; shows an interstitial when opened from a game and one is ready.
    void onEnterTransitionDidFinish() override;

    bool onAssignMember(engine::Ref* target, const std::string& memberName,
                        engine::Node* node) override;
    engine::Control::Handler onResolveControlSelector(engine::Ref* target,
                                                      const std::string& selector) override;
    // Wires each button to its handler exactly once, whatever the layout wired already.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    engine::Sprite* getBackground() const { return _background; }
    engine::ControlButton* getLevelButton() const { return _btnLevel; }
    engine::ControlButton* getEndlessButton() const { return _btnEndless; }
    Dinosaur* getDinosaur() const { return _dinosaur1; }
    bool showsInterstitialOnEntry() const { return _showInterstitialOnEntry; }

protected:
    MainMenu() = default;
    // The artwork covers the screen.
    void fitToScreen() override;

private:
    // Bound by the layout reader; nodes of the menu's own tree, not owned.
    engine::Sprite* _background = nullptr;
    engine::ControlButton* _btnLevel = nullptr;
    engine::ControlButton* _btnEndless = nullptr;
    Dinosaur* _dinosaur1 = nullptr;
    // The layout's timeline players, kept as long as the menu lives.
    std::shared_ptr<engine::TimelinePlayerMap> _animationManagers;
    bool _showInterstitialOnEntry = false;
    LayoutMembers _members;
    FocusRing _focusRing;
};

} // namespace pellora
