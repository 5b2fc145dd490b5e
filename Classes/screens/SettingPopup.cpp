// The pause menu.
#include "Classes/screens/SettingPopup.h"

#include "Classes/screens/EditionShare.h"
#include "Classes/services/AdsUtils.h"
#include "Classes/services/AnalyticHandler.h"
#include "Classes/services/Audio.h"
#include "Classes/services/PlayServiceHandler.h"
#include "Classes/services/ReviewUtils.h"
#include "Classes/shell/Edition.h"
#include "Classes/shell/GameConfig.h"
#include "Classes/shell/GameEvents.h"
#include "Classes/shell/LayoutHelper.h"
#include "Classes/shell/PluginUtils.h"
#include "Classes/shell/StoredData.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/Log.h"
#include "engine/platform/HostServices.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ControlButton.h"

#include <utility>

namespace pellora {
namespace {

// The analytics category shared by the events that beginHandler logs.
const char* const kCategory = "Setting";

} // namespace

SettingPopup* SettingPopup::create() {
    return engine::autoreleased(new SettingPopup(), [](SettingPopup& popup) { popup.init(); });
}

SettingPopup* SettingPopup::node() {
    // Null comes either from a load that gave no node or from a root of another class; both are
    // logged the same way, and the caller must test the result.
    auto* popup = dynamic_cast<SettingPopup*>(LayoutHelper::getInstance()->openNode(kLayoutFile));
    if (!popup) {
        engine::logError("settings", "%s gives no settings popup; the game goes on without it",
                         kLayoutFile);
    }
    return popup;
}

// The common start of the button handlers. A null action gives the click without an analytics
// event, as onPlayClicked wants.
void SettingPopup::beginHandler(const char* action) {
    getAudio()->playSoundWhenOn(SoundId::Click);
    if (action) {
        AnalyticHandler::getInstance()->logEvent(kCategory, action, "", 1);
    }
}

// A switch is two buttons of which one shows at a time: the "on" half while the setting is on, the
// "off" half while it is off. Either may be missing from the layout, and the other is still
// updated.
void SettingPopup::showSwitch(engine::ControlButton* on, engine::ControlButton* off, bool enabled) {
    if (on) {
        on->setVisible(enabled);
    }
    if (off) {
        off->setVisible(!enabled);
    }
}

void SettingPopup::onSoundClicked(engine::Ref* sender, engine::Control::EventType /*event*/) {
    // The button that was tapped tells the present state: the "on" half is visible only while
    // sound is on, so tapping it means turning off. With _btnSoundOn as sender, turnOff is true,
    // "SoundOff" is logged, the "off" half appears and sound is disabled. Any other sender turns
    // sound on.
    const bool turnOff = sender == _btnSoundOn;
    // Comes before setSoundEnable, so the click is judged by the setting as it was before the tap.
    beginHandler(turnOff ? "SoundOff" : "SoundOn");
    showSwitch(_btnSoundOn, _btnSoundOff, !turnOff);
    getAudio()->setSoundEnable(!turnOff);
}

void SettingPopup::onMusicClicked(engine::Ref* sender, engine::Control::EventType /*event*/) {
    // The same rule as for sound: only the "on" half turns music off. The setting itself is not
    // read, so the visible half has to agree with it.
    const bool turnOff = sender == _btnMusicOn;
    beginHandler(turnOff ? "MusicOff" : "MusicOn");
    showSwitch(_btnMusicOn, _btnMusicOff, !turnOff);
    getAudio()->setMusicEnable(!turnOff);
}

void SettingPopup::onHoverClicked(engine::Ref* sender, engine::Control::EventType /*event*/) {
    const bool turnOff = sender == _btnHoverOn;
    beginHandler(turnOff ? "HoverAimOff" : "HoverAimOn");
    showSwitch(_btnHoverOn, _btnHoverOff, !turnOff);
    // Unlike sound and music, this setting goes straight to the stored data, from where
    // onNodeLoaded reads it to choose the half to show.
    data::AimOnHover.set(!turnOff);
}

void SettingPopup::onShareClicked(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
    beginHandler("Share");
    shareEdition(CURRENT_ITEM_TYPE);
}

void SettingPopup::onMoreGameClicked(engine::Ref* /*sender*/,
                                     engine::Control::EventType /*event*/) {
    beginHandler("MoreGame");
    const std::string& page = GameConfig::shared().developerPage();
    // Tested after the click and the event, so a tap without a configured page is still counted;
    // it only opens nothing.
    if (page.empty()) {
        engine::logWarning("settings", "no developerPage in %s; more games opens nothing",
                           GameConfig::kFileName);
        return;
    }
    // An installed browser plugin takes the page; the platform's own way of opening a link is used
    // only when there is none.
    if (const auto& browser = PluginUtils::installed().browser) {
        browser->open(page);
    } else {
        engine::Platform::host().openUrl(page);
    }
}

void SettingPopup::onRateClicked(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
    beginHandler("Rate");
    ReviewUtils::getInstance()->rate();
}

void SettingPopup::onLeaderboardClicked(engine::Ref* /*sender*/,
                                        engine::Control::EventType /*event*/) {
    beginHandler("Leaderboard");
    PlayServiceHandler* games = PlayServiceHandler::getInstance();
    // Copied to a local so that the function below captures a plain bool and not the popup, which
    // may be gone by the time sign-in completes.
    const bool endless = _modeType == ModeType::Endless;
    // Read when the board opens, which may be after the popup has gone.
    auto showBoard = [endless] {
        // Fetched again when the function runs, so nothing from this call has to outlive it except
        // the mode.
        PlayServiceHandler* service = PlayServiceHandler::getInstance();
        const char* board = endless ? "Endless" : "Level";
        // Each mode has its own kind of score: the Endless board gets the stored high score, the
        // Level board the number of the current level. It is submitted before the board is asked
        // for.
        service->submitScore(board,
                             endless ? data::EndlessHighScore.get() : data::CurrentLevel.get());
        service->showLeaderboard(board);
    };
    if (!games->isLogin()) {
        // Signing in was for the board, so the board opens once the sign-in has gone through.
        games->signin(showBoard);
        return;
    }
    showBoard();
}

void SettingPopup::onMenuClicked(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
    beginHandler("Menu");
    // The menu action is optional; without one the button simply closes the popup. It is
    // registered before hide() so that it is already in place when the hiding ends.
    if (_menuAction) {
        addHideEndedCallback(_menuAction, 0);
    }
    hide();
}

void SettingPopup::onRetryClicked(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
    beginHandler("Retry");
    // The function captures nothing, so it does not depend on the popup still existing when it
    // runs. Registering it ahead of hide() keeps the restart until the popup has finished hiding.
    addHideEndedCallback(
        [] {
            // The level is read when the callback runs, not at the tap, and it is the stored one,
            // so the game is asked for whatever level is current then.
            event::NewLevel.dispatch(data::CurrentLevel.get());
            // The banner is taken away only when an interstitial is ready to replace it; otherwise
            // it is left as it was.
            if (AdsUtils::getInstance()->isAvaliableInterstitial()) {
                AdsUtils::getInstance()->hideBanner();
                AdsUtils::getInstance()->showInterstitial();
            }
        },
        0);
    hide();
}

void SettingPopup::onPlayClicked(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
    beginHandler(nullptr);
    hide();
}

bool SettingPopup::onAssignMember(engine::Ref* target, const std::string& memberName,
                                  engine::Node* node) {
    if (target != this) {
        return false;
    }
    // These names and the list in onNodeLoaded must be kept in step. A name added only here is
    // bound but never reported when absent; one added only there is reported missing on every
    // load.
    const LayoutMembers::Binding bound = _members.bindAs(memberName, node,
                                                         {{"btnSoundOff", _btnSoundOff},
                                                          {"btnSoundOn", _btnSoundOn},
                                                          {"btnMusicOff", _btnMusicOff},
                                                          {"btnMusicOn", _btnMusicOn},
                                                          {"btnHoverOff", _btnHoverOff},
                                                          {"btnHoverOn", _btnHoverOn},
                                                          {"btnShare", _btnShare},
                                                          {"btnMoreGame", _btnMoreGame},
                                                          {"btnRate", _btnRate},
                                                          {"btnLeaderboard", _btnLeaderboard},
                                                          {"btnMenu", _btnMenu},
                                                          {"btnRetry", _btnRetry},
                                                          {"btnPlay", _btnPlay}});
    if (bound == LayoutMembers::Binding::WrongKind) {
        ENGINE_LOG_ERROR_HERE();
    }
    // True also for a node of the wrong kind, whose field is then none; the code using the buttons
    // therefore tests for null.
    return bound != LayoutMembers::Binding::NotAMember;
}

engine::Control::Handler SettingPopup::onResolveControlSelector(engine::Ref* target,
                                                                const std::string& selector) {
    if (target != this) {
        return {};
    }
    using Method = void (SettingPopup::*)(engine::Ref*, engine::Control::EventType);
    // Maps the layout's selector names to methods. The methods share one signature, so a new
    // button needs a row here and one in the wiring table of onNodeLoaded.
    const std::pair<const char*, Method> selectors[] = {
        {"onSoundClicked", &SettingPopup::onSoundClicked},
        {"onMusicClicked", &SettingPopup::onMusicClicked},
        {"onHoverClicked", &SettingPopup::onHoverClicked},
        {"onShareClicked", &SettingPopup::onShareClicked},
        {"onMoreGameClicked", &SettingPopup::onMoreGameClicked},
        {"onRateClicked", &SettingPopup::onRateClicked},
        {"onLeaderboardClicked", &SettingPopup::onLeaderboardClicked},
        {"onMenuClicked", &SettingPopup::onMenuClicked},
        {"onRetryClicked", &SettingPopup::onRetryClicked},
        {"onPlayClicked", &SettingPopup::onPlayClicked},
    };
    for (const auto& [name, method] : selectors) {
        // Compares the text, not the pointers, and is case-sensitive; a name that matches no row
        // falls through to the empty handler.
        if (selector == name) {
            return engine::Control::handler(this, method);
        }
    }
    return {};
}

void SettingPopup::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    _members.reportMissing(kLayoutFile,
                           {"btnSoundOff", "btnSoundOn", "btnMusicOff", "btnMusicOn", "btnHoverOff",
                            "btnHoverOn", "btnShare", "btnMoreGame", "btnRate", "btnLeaderboard",
                            "btnMenu", "btnRetry", "btnPlay"});
    CustomDialog::onNodeLoaded(node, loader);
    Audio* audio = getAudio();
    // The switches must start out matching the settings, because the click handlers infer the
    // state from the half that was tapped. A switch showing "on" while its setting is off would
    // turn it off again at the first tap.
    showSwitch(_btnSoundOn, _btnSoundOff, audio->isSoundEnable());
    showSwitch(_btnMusicOn, _btnMusicOff, audio->isMusicEnable());
    showSwitch(_btnHoverOn, _btnHoverOff, data::AimOnHover.get());
    AnalyticHandler::getInstance()->logScreen("SettingPopup");

    using Method = void (SettingPopup::*)(engine::Ref*, engine::Control::EventType);
    // Both halves of a switch go to the same method, which tells them apart by sender. The table
    // copies the member pointers, so it is built only now that they are bound.
    const std::pair<engine::ControlButton*, Method> wiring[] = {
        {_btnSoundOff, &SettingPopup::onSoundClicked},
        {_btnSoundOn, &SettingPopup::onSoundClicked},
        {_btnMusicOff, &SettingPopup::onMusicClicked},
        {_btnMusicOn, &SettingPopup::onMusicClicked},
        {_btnHoverOff, &SettingPopup::onHoverClicked},
        {_btnHoverOn, &SettingPopup::onHoverClicked},
        {_btnShare, &SettingPopup::onShareClicked},
        {_btnMoreGame, &SettingPopup::onMoreGameClicked},
        {_btnRate, &SettingPopup::onRateClicked},
        {_btnLeaderboard, &SettingPopup::onLeaderboardClicked},
        {_btnMenu, &SettingPopup::onMenuClicked},
        {_btnRetry, &SettingPopup::onRetryClicked},
        {_btnPlay, &SettingPopup::onPlayClicked},
    };
    for (const auto& [button, method] : wiring) {
        // A button that the layout did not give is left out, and the remaining ones are still
        // wired.
        if (!button) {
            continue;
        }
        const engine::Control::Handler handler = engine::Control::handler(this, method);
        // Removing first leaves one registration even if the layout wired the button through
        // onResolveControlSelector. With two, a single tap on Retry would register its callback
        // twice and dispatch NewLevel twice.
        button->removeTargetWithActionForControlEvents(this, handler,
                                                       engine::Control::EventType::TOUCH_UP_INSIDE);
        button->addTargetWithActionForControlEvents(this, handler,
                                                    engine::Control::EventType::TOUCH_UP_INSIDE);
    }
}

} // namespace pellora
