// The game's pause menu: sound and music switches, share, more games, rate, the current
// mode's leaderboard, back to the main menu, restart, and back to the game. A tap outside closes it
// like the play button. Built from "SettingPopup.layout".
#pragma once

#include "Classes/screens/CustomDialog.h"
#include "Classes/screens/LayoutMembers.h"
#include "Classes/screens/ModeType.h"

#include <functional>

namespace engine {
class ControlButton;
}

namespace pellora {

class SettingPopup : public CustomDialog {
public:
    static constexpr const char* kLayoutFile = "SettingPopup.layout";

    // A popup without layout (members unbound); the layout loader makes it this way.
    static SettingPopup* create();
    // The popup built from its layout file; null (logged) when the file gives none, so the
    // game goes on without it.
    static SettingPopup* node();
    const char* getClassName() const override { return "SettingPopup"; }

    std::string getLayoutFileName() override { return kLayoutFile; }
    bool isHideTouchOut() override { return true; }

    // The game scene's mode: picks the leaderboard.
    void setModeType(ModeType type) { _modeType = type; }
    ModeType getModeType() const { return _modeType; }
    // What the Menu button does once the popup has gone: the game scene's way to the menu.
    void setMenuAction(std::function<void()> action) { _menuAction = std::move(action); }

    // Every handler starts with the click when sound is on, and all but onPlayClicked log
    // their action under the category "Setting".
    void onSoundClicked(engine::Ref* sender, engine::Control::EventType event);
    void onMusicClicked(engine::Ref* sender, engine::Control::EventType event);
    // The guide following the mouse without a button held, on or off (stored at once).
    void onHoverClicked(engine::Ref* sender, engine::Control::EventType event);
    void onShareClicked(engine::Ref* sender, engine::Control::EventType event);
    void onMoreGameClicked(engine::Ref* sender, engine::Control::EventType event);
    void onRateClicked(engine::Ref* sender, engine::Control::EventType event);
    // Signed in: submits the mode's score ("CurrentLevel" to "Level", or "EndlessHighScore" to
    // "Endless") and shows that board; otherwise only starts the sign-in.
    void onLeaderboardClicked(engine::Ref* sender, engine::Control::EventType event);
    // Hides the popup; once it has gone, the menu action runs (none set: play goes on).
    void onMenuClicked(engine::Ref* sender, engine::Control::EventType event);
    // Hides the popup; once it has gone, the stored level starts again (NewLevel) and an
    // interstitial shows when one is ready.
    void onRetryClicked(engine::Ref* sender, engine::Control::EventType event);
    void onPlayClicked(engine::Ref* sender, engine::Control::EventType event);

    bool onAssignMember(engine::Ref* target, const std::string& memberName,
                        engine::Node* node) override;
    engine::Control::Handler onResolveControlSelector(engine::Ref* target,
                                                      const std::string& selector) override;
    // Shows the switch buttons that match the stored switches, reports the screen and wires
    // each button to its handler exactly once.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    engine::ControlButton* getSoundOffButton() const { return _btnSoundOff; }
    engine::ControlButton* getSoundOnButton() const { return _btnSoundOn; }
    engine::ControlButton* getMusicOffButton() const { return _btnMusicOff; }
    engine::ControlButton* getMusicOnButton() const { return _btnMusicOn; }
    engine::ControlButton* getHoverOffButton() const { return _btnHoverOff; }
    engine::ControlButton* getHoverOnButton() const { return _btnHoverOn; }
    engine::ControlButton* getShareButton() const { return _btnShare; }
    engine::ControlButton* getMoreGameButton() const { return _btnMoreGame; }
    engine::ControlButton* getRateButton() const { return _btnRate; }
    engine::ControlButton* getLeaderboardButton() const { return _btnLeaderboard; }
    engine::ControlButton* getMenuButton() const { return _btnMenu; }
    engine::ControlButton* getRetryButton() const { return _btnRetry; }
    engine::ControlButton* getPlayButton() const { return _btnPlay; }

protected:
    SettingPopup() = default;

private:
    // The click when sound is on, and the analytics event for the action when it has one.
    void beginHandler(const char* action);
    // Shows `on` and hides `off` when enabled, the other way round otherwise.
    static void showSwitch(engine::ControlButton* on, engine::ControlButton* off, bool enabled);

    // Bound by the layout reader; nodes of the popup's own tree, not owned.
    engine::ControlButton* _btnSoundOff = nullptr;
    engine::ControlButton* _btnSoundOn = nullptr;
    engine::ControlButton* _btnMusicOff = nullptr;
    engine::ControlButton* _btnMusicOn = nullptr;
    engine::ControlButton* _btnHoverOff = nullptr;
    engine::ControlButton* _btnHoverOn = nullptr;
    engine::ControlButton* _btnShare = nullptr;
    engine::ControlButton* _btnMoreGame = nullptr;
    engine::ControlButton* _btnRate = nullptr;
    engine::ControlButton* _btnLeaderboard = nullptr;
    engine::ControlButton* _btnMenu = nullptr;
    engine::ControlButton* _btnRetry = nullptr;
    engine::ControlButton* _btnPlay = nullptr;
    ModeType _modeType = ModeType::Level;
    std::function<void()> _menuAction;
    LayoutMembers _members;
};

} // namespace pellora
