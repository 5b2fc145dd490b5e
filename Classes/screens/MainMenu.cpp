// The main menu.
#include "Classes/screens/MainMenu.h"

#include "Classes/gameplay/Dinosaur.h"
#include "Classes/gameplay/MainGameEndless.h"
#include "Classes/gameplay/MainGameLevel.h"
#include "Classes/screens/CoverBackground.h"
#include "Classes/services/AdsUtils.h"
#include "Classes/services/Audio.h"
#include "Classes/shell/LayoutHelper.h"
#include "Classes/shell/StoredData.h"
#include "Classes/shell/Texts.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace pellora {
namespace {

// Used only in the log lines; loading goes by kLayoutName, which has no extension.
const char* const kLayoutFile = "MainMenu.layout";
// The member names are shared by the binding table in onAssignMember and the list in onNodeLoaded,
// so a renamed member cannot be bound under one name and reported missing under another.
const char* const kBackgroundMember = "background";
const char* const kLevelMember = "btnLevel";
const char* const kEndlessMember = "btnEndless";
const char* const kDinosaurMember = "dinosaur1";
// The built-in levels are numbered 1 to this.
constexpr int kLastLevel = 600;

// Replaces the running scene by the mode's game; keeps the menu (logged) when the game's
// layout gives none.
void startGame(engine::Scene* game, const char* mode) {
    if (!game) {
        engine::logError("menu", "the %s game cannot be built; the menu stays", mode);
        return;
    }
    engine::Director::getInstance().replaceScene(game);
}

} // namespace

engine::Scene* MainMenu::scene(bool showInterstitial) {
    // Stays null unless the loader fills it in, and a cast of null gives null, so a failed load
    // and a root of another class both end in the one error branch below.
    engine::Node* root = nullptr;
    std::shared_ptr<engine::TimelinePlayerMap> players =
        LayoutHelper::getInstance()->openNodeReturnAnimationManager(kLayoutName, root);
    auto* menu = dynamic_cast<MainMenu*>(root);
    if (!menu) {
        engine::logError("menu", "%s gives no main menu", kLayoutFile);
        return nullptr;
    }
    // Each animated node finds its timelines through its user object, as in the game scene.
    if (players) {
        // Has to run before the move below, which leaves the local pointer empty. The nodes get
        // plain pointers into the map; the menu's own hold on the map is what keeps the players
        // for its lifetime.
        for (const auto& [node, player] : *players) {
            node->setUserObject(player.get());
        }
    }
    menu->_animationManagers = std::move(players);
    // Set before the scene is handed out, because onEnterTransitionDidFinish reads the flag once
    // the scene is running.
    menu->_showInterstitialOnEntry = showInterstitial;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(menu);
    return scene;
}

MainMenu* MainMenu::create() {
    return engine::autoreleased(new MainMenu(), [](MainMenu& menu) { return menu.init(); });
}

int MainMenu::captionLevel(int storedLevel) {
    // Both ends count as built in: 1 and 600 come back unchanged, while 0, -5 and 601 all give 1.
    return storedLevel >= 1 && storedLevel <= kLastLevel ? storedLevel : 1;
}

void MainMenu::onLevelSelectClicked(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
    Audio::getInstance()->playSoundWhenOn(SoundId::Click);
    startGame(MainGame::Level::scene(), "Level");
}

void MainMenu::onEndlessSelectClicked(engine::Ref* /*sender*/,
                                      engine::Control::EventType /*event*/) {
    Audio::getInstance()->playSoundWhenOn(SoundId::Click);
    startGame(MainGame::Endless::scene(), "Endless");
}

void MainMenu::onEnter() {
    BaseLayer::onEnter();
    // Any member may be none when the layout left it out or offered another kind of node, so each
    // use tests its pointer first.
    if (_dinosaur1) {
        _dinosaur1->normal();
    }
    if (_btnLevel) {
        // The stored level is read on each entry rather than once at load, so the title follows
        // progress made since. A stored 12 names level 12; a stored 601 names level 1.
        const std::string caption = texts::levelButton(captionLevel(data::CurrentLevel.get()));
        _btnLevel->setTitleForState(caption, engine::Control::State::NORMAL);
        _btnLevel->setTitleForState(caption, engine::Control::State::HIGHLIGHTED);
    }
    // The ring works on the buttons below this menu, so it is given the menu itself as root.
    // onExit undoes this, which keeps attach and detach paired over repeated entries.
    _focusRing.attach(this);
}

void MainMenu::fitToScreen() {
    coverVisibleArea(_background);
}

void MainMenu::onExit() {
    BaseLayer::onExit();
    _focusRing.detach();
}

void MainMenu::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    AdsUtils::getInstance()->hideBanner();
    // The flag is tested first, so a menu not opened from a game never asks whether an
    // interstitial is ready.
    if (_showInterstitialOnEntry && AdsUtils::getInstance()->isAvaliableInterstitial()) {
        AdsUtils::getInstance()->showInterstitial();
    }
}

bool MainMenu::onAssignMember(engine::Ref* target, const std::string& memberName,
                              engine::Node* node) {
    // Members meant for another object are refused here, so their names are neither bound nor
    // remembered as offered by this menu.
    if (target != this) {
        return false;
    }
    const LayoutMembers::Binding bound = _members.bindAs(memberName, node,
                                                         {{kBackgroundMember, _background},
                                                          {kLevelMember, _btnLevel},
                                                          {kEndlessMember, _btnEndless},
                                                          {kDinosaurMember, _dinosaur1}});
    if (bound == LayoutMembers::Binding::WrongKind) {
        ENGINE_LOG_ERROR_HERE();
    }
    // A node of the wrong kind also returns true: the name was the menu's own and has been dealt
    // with, though its field is now none. Only a name outside the table is passed back to the
    // reader.
    return bound != LayoutMembers::Binding::NotAMember;
}

engine::Control::Handler MainMenu::onResolveControlSelector(engine::Ref* target,
                                                            const std::string& selector) {
    // An empty handler means that this menu does not know the selector. The strings below must
    // match the names written in the layout exactly, capitals included.
    if (target != this) {
        return {};
    }
    if (selector == "onLevelSelectClicked") {
        return engine::Control::handler(this, &MainMenu::onLevelSelectClicked);
    }
    if (selector == "onEndlessSelectClicked") {
        return engine::Control::handler(this, &MainMenu::onEndlessSelectClicked);
    }
    return {};
}

void MainMenu::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    _members.reportMissing(kLayoutFile,
                           {kBackgroundMember, kLevelMember, kEndlessMember, kDinosaurMember});
    // The pointers are copied into this table, so it must be built after the members are bound;
    // built earlier it would hold only nulls and wire nothing.
    const std::pair<engine::ControlButton*, engine::Control::Handler> wiring[] = {
        {_btnLevel, engine::Control::handler(this, &MainMenu::onLevelSelectClicked)},
        {_btnEndless, engine::Control::handler(this, &MainMenu::onEndlessSelectClicked)},
    };
    for (const auto& [button, handler] : wiring) {
        if (button) {
            // The layout may already have wired this handler through onResolveControlSelector.
            // Without the removal one tap would then run it twice, playing two clicks and building
            // two game scenes.
            button->removeTargetWithActionForControlEvents(
                this, handler, engine::Control::EventType::TOUCH_UP_INSIDE);
            button->addTargetWithActionForControlEvents(
                this, handler, engine::Control::EventType::TOUCH_UP_INSIDE);
        }
    }
}

} // namespace pellora
