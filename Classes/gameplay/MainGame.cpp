// The game screen. Sections, in order: the cell store; layout loading and fitting; screen
// moments and listeners; touches and keys; aiming; shooting and the frame step; loading eggs
// and the ceiling; buttons.
#include "Classes/gameplay/MainGame.h"

#include "Classes/board/CellGeometry.h"
#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/Dinosaur.h"
#include "Classes/gameplay/ScreenFit.h"
#include "Classes/level/LevelManager.h"
#include "Classes/screens/CoverBackground.h"
#include "Classes/screens/MainMenu.h"
#include "Classes/screens/QuestionPopup.h"
#include "Classes/screens/SettingPopup.h"
#include "Classes/services/AdsUtils.h"
#include "Classes/services/AnalyticHandler.h"
#include "Classes/services/Audio.h"
#include "Classes/services/PlayServiceHandler.h"
#include "Classes/shell/GameEvents.h"
#include "Classes/shell/LayoutHelper.h"
#include "Classes/shell/StoredData.h"
#include "Classes/shell/Texts.h"
#include "Classes/shell/TimeUtils.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/LookActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerMouse.h"
#include "engine/events/EventListenerStick.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/math/Maths.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace pellora {
namespace {

// The stopwatch of accepted touch begins.
const char* const kTouchTimer = "onTouchesBegan";
// Points: the board's bottom line until the layout's over line gives it.
constexpr float kDefaultBoardBottom = 130.0f;
// A pad's stick: pushed this far (of 1) it aims where it points; sideways less than the dead
// zone it turns nothing (sticks rest a little off centre).
constexpr float kStickFarPush = 0.9f;
constexpr float kStickDeadZone = 0.25f;
// Seconds after a swap until the old current egg leaves the launcher (19 frames).
constexpr float kSwappedEggLeaves = 0.31666666f;
// Scheduler keys of the delayed banner.
const char* const kBannerKey = "MainGame.banner";
const char* const kUpdateAdsKey = "MainGame.updateAds";

// The members every game layout binds; "btnUp" is the Endless layout's own.
const char* const kRequiredMembers[] = {
    "background", "wallLeft",      "wallRight", "overLine",   "dinosaur",    "boardItems",
    "gunNode",    "itemContainer", "arrow",     "movingItem", "currentItem", "topNode",
    "wallTop",    "foot",          "stone1",    "stone2",     "changeItem",  "levelLabel",
    "arrowDots",  "coverTop",      "btnPause",  "btnMenu"};

engine::EventDispatcher& dispatcher() {
    return *engine::Director::getInstance().getEventDispatcher();
}

} // namespace

// --- Cell store ------------------------------------------------------------------------

MainGame* MainGame::_instance = nullptr;

MainGame* MainGame::getInstance() {
    return _instance;
}

CellStore* CellStore::current() {
    return MainGame::getInstance();
}

void MainGame::resetProcessState() {
    _instance = nullptr;
}

MainGame::MainGame() = default;

// A destroyed scene must not stay reachable: the board model would touch freed eggs.
MainGame::~MainGame() {
    // A new game scene can register itself while the old one is still alive. The old scene clears
    // the pointer only while it is still its own, or it would wipe out its successor's
    // registration.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void MainGame::onUpClicked(engine::Ref*, engine::Control::EventType) {}

void MainGame::updateAds(float) {
    if (AdsUtils::getInstance()->isAvaliableBanner()) {
        // The polling stops itself at the first banner that is ready, so the banner is shown once
        // by this route.
        unschedule(kUpdateAdsKey);
        AdsUtils::getInstance()->showBanner();
    }
}

int MainGame::getLastRowIndex() {
    return 0;
}

engine::Vec2 MainGame::getEggPosition(int, int) {
    return {0.0f, 0.0f};
}

// Looks the egg up by column first, then by row, with find in both maps, so reading never creates
// entries. A cell that was never set and a cell set to null both answer nullptr.
EggSprite* MainGame::getEggAt(int column, int row) {
    const auto columnEntry = eggGrid.find(column);
    if (columnEntry == eggGrid.end()) {
        return nullptr;
    }
    const auto rowEntry = columnEntry->second.find(row);
    return rowEntry == columnEntry->second.end() ? nullptr : rowEntry->second;
}

void MainGame::setEggAt(int column, int row, EggSprite* egg) {
    eggGrid[column][row] = egg;
}

void MainGame::reorderEgg(EggSprite* egg, int drawingOrder) {
    egg->setLocalZOrder(drawingOrder);
}

int MainGame::getMaxColumn() const {
    return matrixManager ? matrixManager->getMaxColumnDefault() : 0;
}

engine::Vec2 MainGame::getLayoutCellPosition(int column, int row, int parity) const {
    return cellCentre(column, row, parity, boardRect.origin.x, rowZeroCentreY(boardRect));
}

float MainGame::getTopY() const {
    if (coverTop && coverTop->getParent()) {
        return coverTop->getWorldPosition().y;
    }
    return boardRect.getMaxY();
}

// --- Layout loading and fitting ----------------------------------------------------------

bool MainGame::onAssignMember(engine::Ref* target, const std::string& memberName,
                              engine::Node* node) {
    if (target != this) {
        return false;
    }
    const LayoutMembers::Binding bound = members.bindAs(memberName, node,
                                                        {{"background", background},
                                                         {"wallLeft", wallLeft},
                                                         {"wallRight", wallRight},
                                                         {"overLine", overLine},
                                                         {"dinosaur", dinosaur},
                                                         {"boardItems", boardItems},
                                                         {"gunNode", gunNode},
                                                         {"itemContainer", itemContainer},
                                                         {"arrow", guide.arrow},
                                                         {"movingItem", movingItem},
                                                         {"currentItem", currentItem},
                                                         {"topNode", topNode},
                                                         {"wallTop", wallTop},
                                                         {"foot", foot},
                                                         {"stone1", stone1},
                                                         {"stone2", stone2},
                                                         {"changeItem", changeItem},
                                                         {"levelLabel", levelLabel},
                                                         {"arrowDots", guide.dots},
                                                         {"coverTop", coverTop},
                                                         {"btnPause", btnPause},
                                                         {"btnMenu", btnMenu},
                                                         {"btnUp", btnUp}});
    if (bound == LayoutMembers::Binding::WrongKind) {
        ENGINE_LOG_ERROR_HERE();
    }
    return bound != LayoutMembers::Binding::NotAMember;
}

engine::Control::Handler MainGame::onResolveControlSelector(engine::Ref* target,
                                                            const std::string& selector) {
    if (target != this) {
        return {};
    }
    if (selector == "onExitClicked") {
        return engine::Control::handler(this, &MainGame::onExitClicked);
    }
    if (selector == "onPauseClicked") {
        return engine::Control::handler(this, &MainGame::onPauseClicked);
    }
    if (selector == "onMenuClicked") {
        return engine::Control::handler(this, &MainGame::onMenuClicked);
    }
    if (selector == "onUpClicked") {
        return engine::Control::handler(this, &MainGame::onUpClicked);
    }
    return {};
}

// Removing the handler before adding it leaves it registered once even if the layout has wired the
// same selector already; otherwise one tap could run it twice. A button the layout lacks is
// skipped.
void MainGame::wireButton(engine::ControlButton* button, const engine::Control::Handler& handler) {
    if (!button) {
        return;
    }
    button->removeTargetWithActionForControlEvents(this, handler,
                                                   engine::Control::EventType::TOUCH_UP_INSIDE);
    button->addTargetWithActionForControlEvents(this, handler,
                                                engine::Control::EventType::TOUCH_UP_INSIDE);
}

void MainGame::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    members.reportMissing(layoutName, kRequiredMembers, "its steps are skipped");
    if (!matrixManager || !levelManager) {
        engine::logError("game", "%s: the mode made no board model; the game cannot start",
                         layoutName.c_str());
        return;
    }
    layoutLoaded = true;
    fitToScreen();
    fixTopPositionBar();

    wireButton(btnPause, engine::Control::handler(this, &MainGame::onPauseClicked));
    wireButton(btnMenu, engine::Control::handler(this, &MainGame::onMenuClicked));
    wireButton(btnUp, engine::Control::handler(this, &MainGame::onUpClicked));

    resetLevel(levelManager->getLevelIndex());

    if (changeItem) {
        changeItem->runAction(
            engine::RepeatForever::create(engine::RotateBy::create(4.0f, 359.0f)));
    }
    _instance = this;
}

void MainGame::setAnimationManagers(std::shared_ptr<engine::TimelinePlayerMap> managers) {
    animationManagers = std::move(managers);
}

void MainGame::fitToScreen() {
    if (!layoutLoaded) {
        return;
    }
    const engine::Rect before = boardRect;
    boardRect = centredBoardRect(
        matrixManager->getMaxRowDefault(), matrixManager->getMaxColumnDefault(),
        engine::Director::getInstance().getVisibleSize().width, kDefaultBoardBottom);
    fixBottomBar();
    fixBackgroundSize();
    fixWallPositions();
    if (before.size.width > 0.0f) {
        moveBoardAcross(boardRect.origin.x - before.origin.x);
    }
}

void MainGame::moveBoardAcross(float dx) {
    if (dx == 0.0f || !boardItems) {
        return;
    }
    // The whole board moves as one, the egg in flight and the eggs falling off with it: the
    // cells lie where the eggs are, so a flying egg still sticks where the guide showed.
    for (engine::Node* child : boardItems->getChildren()) {
        child->setPositionX(child->getPositionX() + dx);
    }
    guide.clearDots();
    redrawArrow();
}

void MainGame::fixBottomBar() {
    if (overLine) {
        boardRect.origin.y = overLine->getWorldPosition().y;
    }
}

void MainGame::fixBackgroundSize() {
    coverVisibleArea(background);
}

void MainGame::fixWallPositions() {
    fitWalls(wallLeft, wallRight, {stone1, stone2}, boardRect,
             engine::Director::getInstance().getVisibleSize());
}

// --- Opening a mode and its services ----------------------------------------------------

engine::Scene* MainGame::openGameScene(const std::string& layout, int modeType) {
    engine::Node* root = nullptr;
    auto players = LayoutHelper::getInstance()->openNodeReturnAnimationManager(layout, root);
    auto* game = dynamic_cast<MainGame*>(root);
    if (!game || game->getModeType() != modeType) {
        // A file that gave no root at all has been reported by the reader already.
        if (root) {
            engine::logError("layout", "%s.layout gives no %s scene (root %s)", layout.c_str(),
                             modeType == 0 ? "Level" : "Endless", root->getClassName());
        }
        return nullptr;
    }
    game->setAnimationManagers(std::move(players));
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(game);
    return scene;
}

void MainGame::submitScore(const char* leaderboard, int value) {
    PlayServiceHandler* games = PlayServiceHandler::getInstance();
    if (games->isLogin()) {
        games->signin();
        games->submitScore(leaderboard, value);
    }
}

void MainGame::showInterstitial() {
    AdsUtils* ads = AdsUtils::getInstance();
    // The banner is hidden only when a full-screen ad is ready to take its place; otherwise it
    // stays as it is.
    if (ads->isAvaliableInterstitial()) {
        ads->hideBanner();
        ads->showInterstitial();
    }
}

// --- Screen moments and listeners --------------------------------------------------------

void MainGame::keepListener(engine::EventListenerCustom* listener) {
    // Every custom listener goes through here so that onExit can find and remove it; one
    // registered past this list would outlive the screen.
    eventListeners.push_back(listener);
}

void MainGame::onEnter() {
    BaseLayer::onEnter();
    if (!layoutLoaded) {
        return;
    }
    Audio::getInstance()->playMusic(MusicId::Background);
    if (animationManagers) {
        // Each animated node carries its own player as user object, so code that holds only the
        // node can still reach its animations.
        for (const auto& [node, player] : *animationManagers) {
            node->setUserObject(player.get());
        }
    }
    if (dinosaur) {
        dinosaur->normal();
    }
    registerSceneListeners();
    showBannerAfter(2.0f);
    AnalyticHandler::getInstance()->logScreen("MainGame");
}

void MainGame::showBannerAfter(float seconds) {
    scheduleOnce([](float) { AdsUtils::getInstance()->showBanner(); }, seconds, kBannerKey);
}

void MainGame::resume() {
    BaseLayer::resume();
    // A turn key or the stick let go while the popup was up never reached the scene.
    keyAim.clear();
    stickTurn = 0.0f;
    if (layoutLoaded) {
        showBannerAfter(1.0f);
    }
}

void MainGame::registerSceneListeners() {
    keepListener(event::NewLevel.addListener([this](int level) {
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.2f),
             engine::CallFunc::create([this, level] { resetLevel(level); })}));
    }));
    keepListener(event::FINISH_SHOOTING_EVENT.addListener([this] { finishShootingEggs(nullptr); }));
    keepListener(event::LEVEL_FAIL_EVENT.addListener([this] {
        lockForFailure();
        // A shot with no free cell fires this without the board's failure sequence; starting
        // it brings the freeze and the result popup. During the sequence it changes nothing.
        if (matrixManager) {
            matrixManager->gameFail();
        }
    }));

    touchListener = engine::EventListenerTouchOneByOne::create();
    touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        return onTouchBegan(t, e);
    };
    touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) {
        onTouchMoved(t, e);
    };
    touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) {
        onTouchEnded(t, e);
    };
    touchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) {
        onTouchCancelled(t, e);
    };
    dispatcher().addEventListenerWithSceneGraphPriority(touchListener.get(), this);
    keyboardListener = engine::EventListenerKeyboard::create();
    keyboardListener->onKeyPressed = [this](engine::EventKeyboard::KeyCode key, engine::Event* e) {
        onKeyPressed(key, e);
    };
    keyboardListener->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* e) {
        onKeyReleased(key, e);
    };
    dispatcher().addEventListenerWithSceneGraphPriority(keyboardListener.get(), this);
    mouseListener = engine::EventListenerMouse::create();
    mouseListener->onMouseMove = [this](const engine::Vec2& at, engine::Event* e) {
        onMouseMove(at, e);
    };
    dispatcher().addEventListenerWithSceneGraphPriority(mouseListener.get(), this);
    stickListener = engine::EventListenerStick::create();
    stickListener->onStickMoved = [this](const engine::Vec2& tilt, engine::Event* e) {
        onStickMoved(tilt, e);
    };
    dispatcher().addEventListenerWithSceneGraphPriority(stickListener.get(), this);
}

void MainGame::onExit() {
    BaseLayer::onExit();
    if (!layoutLoaded) {
        return;
    }
    for (engine::EventListener* listener :
         {static_cast<engine::EventListener*>(touchListener.get()),
          static_cast<engine::EventListener*>(keyboardListener.get()),
          static_cast<engine::EventListener*>(mouseListener.get()),
          static_cast<engine::EventListener*>(stickListener.get())}) {
        if (listener) {
            dispatcher().removeEventListener(listener);
        }
    }
    touchListener = nullptr;
    keyboardListener = nullptr;
    mouseListener = nullptr;
    stickListener = nullptr;
    Audio::getInstance()->pauseMusic();
    for (engine::EventListenerCustom* listener : eventListeners) {
        dispatcher().removeEventListener(listener);
    }
    eventListeners.clear();
}

void MainGame::lockForFailure() {
    // The failure event comes twice when a shot found no free cell (once from the shot, once
    // from the freeze it starts); the lose sound belongs to the game, not to the event.
    const bool alreadyLost = isInputLocked;
    isAiming = true;
    isInputLocked = true;
    if (!alreadyLost) {
        Audio::getInstance()->playSoundWhenOn(SoundId::Lose);
    }
}

// --- Touches and keys --------------------------------------------------------------------

bool MainGame::takeInputInterval() {
    // The first touch of the process finds the stopwatch not started and counts as if the last
    // one were long ago.
    if (TimeUtils::isStarted(kTouchTimer) &&
        TimeUtils::getDeltaMicroseconds(kTouchTimer, false) <= rules::kTouchIntervalMicroseconds) {
        return false;
    }
    TimeUtils::takeBegin(kTouchTimer);
    return true;
}

bool MainGame::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // A touch soon after the last accepted one is refused.
    if (!takeInputInterval()) {
        return false;
    }
    EggSprite* held = dinosaur ? dinosaur->getItem() : nullptr;
    if (isAiming || isInputLocked || !held || !currentItem) {
        return false;
    }
    // For the first moments of a throw the current egg is still in the thrower's hand: a swap
    // would exchange it with itself, and a shot would be pulled back by the landing.
    if (held == currentItem.get()) {
        return false;
    }
    for (EggSprite* egg : {held, currentItem.get()}) {
        engine::Node* parent = egg->getParent();
        if (parent && egg->getBoundingBox().containsPoint(parent->convertTouchToNodeSpace(touch))) {
            switchBall();
            return false;
        }
    }
    if (isShooting) {
        return false;
    }
    isAiming = true;
    updateArrow(touch);
    return true;
}

void MainGame::onTouchMoved(engine::Touch* touch, engine::Event*) {
    updateArrow(touch);
}

void MainGame::onTouchEnded(engine::Touch* touch, engine::Event*) {
    shootAt(updateArrow(touch));
}

bool MainGame::shootAt(float theta) {
    const bool shot = launchEggs(theta);
    if (shot) {
        Audio::getInstance()->playSoundWhenOn(SoundId::Shoot);
    }
    isAiming = false;
    if (shot) {
        AnalyticHandler::getInstance()->logEvent("MainGame", "Shoot", "", 1);
    }
    return shot;
}

void MainGame::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    // A cancelled touch counts as a lifted finger: it clears isAiming, and it shoots if the angle
    // is usable.
    onTouchEnded(touch, event);
}

void MainGame::onKeyPressed(engine::EventKeyboard::KeyCode key, engine::Event*) {
    using Key = engine::EventKeyboard::KeyCode;
    if (isAiming) {
        return; // a touch is aiming (or the game is lost): it keeps the aim until it ends
    }
    switch (key) {
    case Key::KEY_LEFT_ARROW:
    case Key::KEY_RIGHT_ARROW:
        turnAim(keyAim.press(key == Key::KEY_LEFT_ARROW ? -1 : 1));
        break;
    case Key::KEY_UP_ARROW:
    case Key::KEY_SPACE:
    case Key::KEY_PAD_A: {
        EggSprite* held = dinosaur ? dinosaur->getItem() : nullptr;
        // The same moments as a touch's: not while the egg is still in the thrower's hand or
        // one flies, and not within the interval after the last accepted touch or key.
        if (takeInputInterval() && !isInputLocked && !isShooting && held &&
            held != currentItem.get()) {
            shootAt(shownAimDegrees() * AimingGuide::kRadiansPerDegree);
        }
        break;
    }
    case Key::KEY_DOWN_ARROW:
    case Key::KEY_TAB:
    case Key::KEY_PAD_X:
        swapByKey();
        break;
    case Key::KEY_P:
        onPauseClicked(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
        break;
    default:
        break;
    }
}

void MainGame::onStickMoved(const engine::Vec2& tilt, engine::Event*) {
    stickTurn = 0.0f;
    if (isAiming) {
        return; // a touch is aiming: it keeps the aim until it ends
    }
    if (tilt.length() >= kStickFarPush && tilt.y > 0.0f) {
        // The shot's direction (−cos θ, sin θ) along the stick.
        const float degrees =
            engine::maths::atan2(tilt.y, -tilt.x) * AimingGuide::kDegreesPerRadian;
        turnAim(degrees - shownAimDegrees());
    } else if (std::fabs(tilt.x) > kStickDeadZone) {
        stickTurn = tilt.x;
    }
}

void MainGame::onMouseMove(const engine::Vec2& location, engine::Event*) {
    EggSprite* held = dinosaur ? dinosaur->getItem() : nullptr;
    if (isAiming || isShooting || isInputLocked || !held || held == currentItem.get() ||
        !boardRect.containsPoint(location) || !data::AimOnHover.get()) {
        return;
    }
    keyAim.clear(); // the mouse is the source that aims now
    aimToward(location);
}

void MainGame::swapByKey() {
    if (takeInputInterval() && !isInputLocked) {
        switchBall();
    }
}

void MainGame::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    using Key = engine::EventKeyboard::KeyCode;
    if (key == Key::KEY_BACK) {
        showExitDialog();
    } else if (key == Key::KEY_MENU) {
        onPauseClicked(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    } else if (key == Key::KEY_LEFT_ARROW || key == Key::KEY_RIGHT_ARROW) {
        keyAim.release(key == Key::KEY_LEFT_ARROW ? -1 : 1);
    }
}

// --- Aiming ------------------------------------------------------------------------------

float MainGame::updateArrow(engine::Touch* touch) {
    return touch ? aimToward(touch->getLocation()) : 0.0f;
}

float MainGame::aimToward(const engine::Vec2& worldPoint) {
    if (!currentItem || !currentItem->getParent()) {
        return 0.0f;
    }
    const float theta = AimingGuide::angleToward(*currentItem, worldPoint);
    updateArrow(theta * AimingGuide::kDegreesPerRadian);
    return theta;
}

void MainGame::updateArrow(float degrees) {
    if (currentItem) {
        guide.aim(*currentItem, degrees, boardItems, boardRect, matrixManager.get());
    }
}

// --- Shooting and the frame step ---------------------------------------------------------

bool MainGame::launchEggs(float theta) {
    if (!isUsableAngle(theta) || !currentItem || !boardItems) {
        return false;
    }
    isShooting = true;
    // The guide was drawn for the board this shot is about to change.
    guide.clearDots();
    movingItem = std::move(currentItem);
    currentItem = nullptr;
    // The egg may still be jumping into the launcher: it leaves with the jump stopped.
    const engine::Vec2 world = movingItem->getWorldPosition();
    movingItem->removeFromParent();
    movingItem->setPosition(boardItems->convertToNodeSpace(world));
    boardItems->addChild(movingItem.get());
    movingItem->calculateMoveParameters(theta, 1.0f);
    prepareNextEgg();
    return true;
}

void MainGame::update(float dt) {
    if (!matrixManager) {
        return;
    }
    if (!isAiming) {
        turnAim(keyAim.step(dt) + stickTurn * KeyAim::kTopSpeed * dt);
    }
    // The egg advances one fixed step a frame: the budget starts each frame at 0 and a further
    // step would follow only while it is above 0.
    if (movingItem) {
        do {
            flightTimeBudget -= 1.0f / 60.0f;
            movingItem->move(boardRect, Audio::getInstance()->isSoundEnable());
            const engine::Vec2 cell = matrixManager->findCollisionEgg(movingItem.get());
            if (cell.x != -1.0f) {
                engine::RefPtr<EggSprite> landed = std::move(movingItem);
                movingItem = nullptr;
                flightTimeBudget = 0.0f;
                // The board model lays the egg on the lattice of the row-0 eggs, so they must be
                // at rest: a shot that lands during the ceiling's 0.1 s descent would otherwise
                // stay where that lattice was, and rest up to a row above its cell once the
                // others have come down.
                finishCeilingDescent();
                matrixManager->attachedEggIntoMatrix(landed.get(), cell);
            }
        } while (movingItem && flightTimeBudget > 0.0f);
    }
    matrixManager->updateManager();
}

// --- Loading eggs and the ceiling --------------------------------------------------------

void MainGame::refillThrower() {
    if (!dinosaur || !matrixManager) {
        return;
    }
    const int kind = matrixManager->nextEggIndex();
    throwerLeftEmpty = kind < 0;
    if (throwerLeftEmpty) {
        dinosaur->clear(); // the board is empty: nothing left to throw
        return;
    }
    dinosaur->setItem(kind);
}

void MainGame::loadThrower() {
    if (!dinosaur) {
        return;
    }
    dinosaur->clear();
    refillThrower();
    // The loaded egg and the egg in the thrower's hand are the same object until the throw has
    // ended. The callback then puts a new egg into the hand, and from that moment onTouchBegan
    // accepts touches. The callback is set before the throw starts.
    currentItem = dinosaur->getItem();
    dinosaur->setCallback([this](engine::Node*) {
        redrawArrow();
        refillThrower();
    });
    dinosaur->throwItem(itemContainer);
}

void MainGame::layNewBoard() {
    isAiming = false;
    keyAim.clear();
    isShooting = false;
    isInputLocked = false;
    movingItem = nullptr;
    matrixManager->resetLevel();
    for (engine::Node* holder : {itemContainer, boardItems}) {
        if (holder) {
            holder->removeAllChildren();
        }
    }
    guide.clearDots();
    currentItem = nullptr;
    hookEggMatrixtoLevel();
    loadThrower();
}

void MainGame::redrawArrow() {
    // While a shot flies the board is about to change: the guide comes back for the new board
    // once the shot has ended.
    if (guide.arrow && !isShooting) {
        updateArrow(shownAimDegrees());
    }
}

float MainGame::shownAimDegrees() const {
    return guide.arrow ? guide.arrow->getRotation() + 90.0f : 90.0f;
}

void MainGame::turnAim(float degrees) {
    if (degrees == 0.0f || isShooting || isInputLocked || !currentItem) {
        return;
    }
    const float turned =
        std::clamp(shownAimDegrees() + degrees, static_cast<float>(rules::kFirstAimDegree),
                   static_cast<float>(rules::kLastAimDegree));
    updateArrow(turned);
}

void MainGame::prepareNextEgg() {
    // With no eggs on the board there is nothing left to shoot at, so the launcher stays empty
    // after the last shot.
    if (!matrixManager || matrixManager->countEggs() == 0 || !dinosaur) {
        return;
    }
    currentItem = dinosaur->getItem();
    if (!currentItem) {
        return;
    }
    dinosaur->setCallback([this](engine::Node*) {
        redrawArrow();
        refillThrower();
    });
    dinosaur->throwItem(itemContainer);
}

void MainGame::finishShootingEggs(engine::Ref*) {
    isShooting = false;
    if (dinosaur && !dinosaur->getItem()) {
        refillThrower();
    }
    if (!currentItem) {
        prepareNextEgg();
    }
    redrawArrow();
}

void MainGame::switchBall() {
    EggSprite* held = dinosaur ? dinosaur->getItem() : nullptr;
    if (!currentItem || !held || held == currentItem.get()) {
        return;
    }
    // Not while the current egg is still jumping into the launcher: its landing would run the
    // swap's step and empty the thrower's hand of the egg just made current, leaving the game
    // with a current egg nowhere and nothing to shoot.
    if (currentItem->getParent() != itemContainer || currentItem->getNumberOfRunningActions() > 0) {
        return;
    }
    const int oldKind = currentItem->getEggType();
    currentItem->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kSwappedEggLeaves), engine::RemoveSelf::create()}));
    currentItem = held;
    dinosaur->setCallback([this, oldKind](engine::Node*) {
        redrawArrow();
        dinosaur->setItem(oldKind);
    });
    dinosaur->throwItem(itemContainer);
}

void MainGame::compressorMoveDown(int) {
    // The board comes down a row: the guide drawn for it before goes until the next aim.
    guide.clearDots();
    engine::RefPtr<engine::MoveBy> move =
        engine::MoveBy::create(0.1f, engine::Vec2(0.0f, -kRowHeightSingle));
    for (engine::Node* bar :
         {static_cast<engine::Node*>(foot), static_cast<engine::Node*>(wallTop)}) {
        if (bar) {
            bar->runAction(engine::EaseOut::create(move->clone(), 10.0f));
        }
    }
    if (matrixManager) {
        const int rows = matrixManager->getMaxRowDefault();
        const int columns = matrixManager->getMaxColumnDefault();
        // Row R, one below the board's last row, comes down too: the eighth shot may stick
        // there in the very frame the ceiling drops (that shot loses the level), and left
        // behind it would rest one row above its cell until the game ends.
        for (int row = 0; row <= rows; ++row) {
            for (int column = row % 2; column < columns; ++column) {
                if (EggSprite* egg = getEggAt(column, row)) {
                    engine::MoveBy* descent = move->clone();
                    descent->setTag(kCeilingDescentTag);
                    egg->runAction(descent);
                }
            }
        }
    }
    Audio::getInstance()->playSoundWhenOn(SoundId::Shake);
}

void MainGame::finishCeilingDescent() {
    if (!boardItems) {
        return;
    }
    for (engine::Node* child : boardItems->getChildren()) {
        if (engine::Action* descent = child->getActionByTag(kCeilingDescentTag)) {
            descent->update(1.0f);
            child->stopAction(descent);
        }
    }
}

// --- Buttons -----------------------------------------------------------------------------

void MainGame::onPauseClicked(engine::Ref*, engine::Control::EventType) {
    Audio::getInstance()->playSoundWhenOn(SoundId::Click);
    if (SettingPopup* popup = SettingPopup::node()) {
        popup->setModeType(static_cast<ModeType>(getModeType()));
        // The popup goes before its action runs, and the scene outlives its popups.
        popup->setMenuAction([this] { leaveToMenu(); });
        popup->show(0);
    }
}

void MainGame::onMenuClicked(engine::Ref*, engine::Control::EventType) {
    Audio::getInstance()->playSoundWhenOn(SoundId::Click);
    leaveToMenu();
}

void MainGame::leaveToMenu() {
    const auto goToMenu = [] {
        if (engine::Scene* menu = MainMenu::scene(true)) {
            engine::Director::getInstance().replaceScene(menu);
        }
    };
    QuestionPopup* question =
        matrixManager && matrixManager->getShots() > 0 ? QuestionPopup::node() : nullptr;
    if (!question) {
        goToMenu();
        return;
    }
    question->setMessage(texts::kLeaveGame);
    question->addAction(QuestionPopup::Result::Yes, [goToMenu](CustomDialog*) { goToMenu(); });
    question->addAction(QuestionPopup::Result::No, [](CustomDialog* dialog) { dialog->hide(); });
    question->show(0);
}

void MainGame::onExitClicked(engine::Ref*, engine::Control::EventType) {
    showExitDialog();
}

void MainGame::showExitDialog() {
    QuestionPopup* popup = QuestionPopup::node();
    if (!popup) {
        engine::logError("game", "QuestionPopup.layout gives no question popup; the game goes on");
        return;
    }
    popup->setMessage(texts::kQuitGame);
    popup->addAction(QuestionPopup::Result::Yes, [this](CustomDialog*) { exitGame(); });
    popup->addAction(QuestionPopup::Result::No, [](CustomDialog* dialog) { dialog->hide(); });
    popup->show(0);
}

void MainGame::exitGame() {
    engine::Director::getInstance().end();
}

void MainGame::restartGame() {
    if (levelManager) {
        // The level manager has to go back first, because the index read on the next line decides
        // which level is loaded.
        levelManager->goToFirstLevel();
        resetLevel(levelManager->getLevelIndex());
    }
}

} // namespace pellora
