// The game screen: the board, the thrower, the launcher with the current egg, the aiming arrow
// and its line of dots, the walls, the descending ceiling and the buttons. It turns touches
// into aiming, swapping and shooting, moves the shot egg one step a frame until the board model
// reports a hit, loads the next egg, lowers the ceiling and runs the pause, menu and exit
// buttons and the back key. The aiming line is drawn by AimingGuide, the layout fitted to the
// screen by ScreenFit, and the layout members bound from one table (LayoutMembers). It also
// holds the cell store the board model reads and writes (CellStore::current() is getInstance()
// seen as that store). The modes (Level, Endless) load their own layout, create their own board
// model and supply the pure virtual operations; the rules they follow are in GameRules.h.
//
// A game object that is not loaded from a layout (the board lab, the board tests) gets only the
// cell store: without a layout, entering the screen registers no listener, plays no music and
// shows no banner.
#pragma once

#include "Classes/board/CellStore.h"
#include "Classes/board/GameRules.h"
#include "Classes/gameplay/AimingGuide.h"
#include "Classes/gameplay/KeyAim.h"
#include "Classes/level/LevelGrid.h"
#include "Classes/screens/LayoutMembers.h"
#include "Classes/shell/BaseLayer.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventKeyboard.h"
#include "engine/layout/LayoutCallbacks.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Control.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ControlButton;
class Event;
class EventListenerCustom;
class EventListenerKeyboard;
class EventListenerMouse;
class EventListenerStick;
class EventListenerTouchOneByOne;
class Label;
class LayerColor;
class Node;
class Sprite;
class Touch;
} // namespace engine

namespace pellora {

class Dinosaur;
class EggMatrixManager;
class EggSprite;
class LevelManager;

class MainGame : public BaseLayer,
                 public CellStore,
                 public engine::LayoutMemberAssigner,
                 public engine::LayoutSelectorResolver,
                 public engine::LayoutLoadListener {
public:
    class Level;
    class Endless;

    // The tag of an egg's move down with the ceiling.
    static constexpr int kCeilingDescentTag = 1;

    // The game scene whose layout finished loading last; nullptr before the first one and after
    // that scene has been destroyed.
    static MainGame* getInstance();
    // Forgets the current game scene without touching it (a fresh run; see
    // testing/GameProcessState.cpp): a scene kept alive past its run is no longer reachable.
    static void resetProcessState();

    // True for an aim angle (radians) that can be shot (rules::isUsableAngle).
    static bool isUsableAngle(float theta) { return rules::isUsableAngle(theta); }

    // --- Virtual operations, in slot order ----------------------------------------------
    // The push-up button of Endless mode; nothing here.
    virtual void onUpClicked(engine::Ref* sender, engine::Control::EventType event);
    // A periodic callback (nothing schedules it): once a banner is ready, it unschedules itself
    // under the key "MainGame.updateAds" and shows the banner.
    virtual void updateAds(float dt);
    // Creates the egg sprites of the level grid on the board.
    virtual void hookEggMatrixtoLevel() = 0;
    // Starts (or restarts) a game at the given level.
    virtual void resetLevel(int level) = 0;
    // 0 in Level mode, 1 in Endless mode.
    virtual int getModeType() = 0;
    // The cell store (see CellStore): the row counter is 0 and every cell position (0, 0)
    // here; Endless mode has its own.
    int getLastRowIndex() override;
    engine::Vec2 getEggPosition(int column, int row) override;
    EggSprite* getEggAt(int column, int row) override;
    void setEggAt(int column, int row, EggSprite* egg) override;
    void reorderEgg(EggSprite* egg, int drawingOrder) override;
    // Puts the ceiling and the top bar in their starting places.
    virtual void fixTopPositionBar() = 0;

    // --- Layout loading -----------------------------------------------------------------
    // Takes the members of the game layouts (their table is in the .cpp); a node of the wrong
    // kind is logged and left as none.
    bool onAssignMember(engine::Ref* target, const std::string& memberName,
                        engine::Node* node) override;
    // "onExitClicked", "onPauseClicked", "onMenuClicked", "onUpClicked"; nothing else.
    engine::Control::Handler onResolveControlSelector(engine::Ref* target,
                                                      const std::string& selector) override;
    // Fits the layout to the screen, wires the buttons, starts the level at the level
    // manager's number, sets the swap hint turning and makes this the current game scene.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // The layout's map from node to timeline player (the thrower finds its timelines in it).
    void setAnimationManagers(std::shared_ptr<engine::TimelinePlayerMap> managers);

    // --- Screen moments -----------------------------------------------------------------
    // Music, timelines, listeners, the banner after 2 s and the screen report.
    void onEnter() override;
    // Removes every listener the scene registered and pauses the music.
    void onExit() override;
    // After a popup: the banner again after 1 s.
    void resume() override;
    // The frame step: one flight step of the shot egg, then the board model's tick.
    void update(float dt) override;

    // --- Aiming and shooting ------------------------------------------------------------
    // Aims from the current egg at the touch and returns the angle (radians); 0 without a
    // current egg or a touch.
    float updateArrow(engine::Touch* touch);
    // Aims from the current egg at the world point and returns the angle (radians); 0 without
    // a current egg.
    float aimToward(const engine::Vec2& worldPoint);
    // Turns the aiming guide to the angle (degrees) in the current egg's colour; outside the
    // usable range only the colours change.
    void updateArrow(float degrees);
    // Fires the current egg at the angle (radians); false when the angle is not usable.
    bool launchEggs(float theta);
    // Ends a shot: refills the thrower and loads the next egg when needed.
    void finishShootingEggs(engine::Ref* sender);
    // The thrower's egg becomes the current egg and is thrown into the launcher.
    void prepareNextEgg();
    // The current egg and the thrower's change places (kinds only; no new kind is drawn).
    void switchBall();
    // The ceiling, its wall and every egg come down one row.
    void compressorMoveDown(int);
    // Every egg still coming down with the ceiling reaches its new place at once.
    void finishCeilingDescent();

    // --- Fitting the layout -------------------------------------------------------------
    // The board centred across the visible width above the over line, the background covering
    // the screen and the walls at the board's edges: once the layout is loaded, and again at
    // every new design size (the board's eggs, in flight too, move across with the board; the
    // ceiling, the score and the thrower's eggs stay as the game has them).
    void fitToScreen() override;
    void fixBottomBar();
    void fixBackgroundSize();
    void fixWallPositions();

    // --- Buttons and keys ---------------------------------------------------------------
    void onPauseClicked(engine::Ref* sender, engine::Control::EventType event);
    // The menu button and the pause popup's Menu: leaveToMenu.
    void onMenuClicked(engine::Ref* sender, engine::Control::EventType event);
    // Back to the main menu; a game that has shots in it first asks "LEAVE THIS GAME?", so a
    // stray tap does not throw it away.
    void leaveToMenu();
    void onExitClicked(engine::Ref* sender, engine::Control::EventType event);
    // "QUIT GAME?": yes ends the application, no closes the question.
    void showExitDialog();
    void exitGame();
    // Back to the level manager's first level.
    void restartGame();

    // --- Touch and key handlers (registered on enter) -----------------------------------
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    // Left/Right turn the aim, Up or Space shoot at the shown aim, Down or Tab swap, P pauses;
    // a touch that is aiming keeps them out until it ends.
    void onKeyPressed(engine::EventKeyboard::KeyCode key, engine::Event* event);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event);
    // A pad's stick: pushed far it aims where it points (within the usable degrees), pushed a
    // little sideways it turns the aim at a speed that grows with the push; let go (or the pad
    // gone) the aim stays.
    void onStickMoved(const engine::Vec2& tilt, engine::Event* event);
    // The mouse over the board with no button held: the guide follows it while "aim on hover"
    // is on, at the moments a touch could begin aiming.
    void onMouseMove(const engine::Vec2& location, engine::Event* event);

    // --- Cell store questions and read-only views ---------------------------------------
    // The board model's column count.
    int getMaxColumn() const override;
    // World y of the cover above the board, the top line of the play area; the top of the
    // board rectangle while no cover is bound.
    float getTopY() const override;

    EggMatrixManager* getMatrixManager() const { return matrixManager.get(); }
    LevelManager* getLevelManager() const { return levelManager.get(); }
    const engine::Rect& getBoardRect() const { return boardRect; }
    bool getShooting() const { return isShooting; }
    bool getAiming() const { return isAiming; }
    bool getInputLocked() const { return isInputLocked; }
    EggSprite* getCurrentEgg() const { return currentItem.get(); }
    EggSprite* getMovingEgg() const { return movingItem.get(); }
    Dinosaur* getThrower() const { return dinosaur; }
    engine::Sprite* getArrow() const { return guide.arrow; }
    engine::Node* getArrowDots() const { return guide.dots; }
    engine::Node* getBoardItems() const { return boardItems; }
    engine::Node* getItemContainer() const { return itemContainer; }
    engine::Node* getTopNode() const { return topNode; }
    bool isLayoutLoaded() const { return layoutLoaded; }

protected:
    MainGame();
    ~MainGame() override;

    static MainGame* _instance;

    // The centre of cell (column, row) in "boardItems"' space on a board laid out from
    // boardRect: a row of parity 0 starts 15 points right of the board's left edge (8 cells),
    // a row of parity 1 at the edge (7 cells, columns 1–7); row 0's centre lies 15 points
    // below the board's top and each further row 15·√3 lower. Level mode's parity is
    // row mod 2, Endless mode's (row + last row index) mod 2.
    engine::Vec2 getLayoutCellPosition(int column, int row, int parity) const;

    // A new engine scene holding the game scene built from the layout, when its root is a game
    // scene of the mode type; otherwise null (logged), and the caller keeps its own scene.
    static engine::Scene* openGameScene(const std::string& layout, int modeType);
    // Signs in again and submits the value, when the player is signed in.
    static void submitScore(const char* leaderboard, int value);
    // Hides the banner and shows an interstitial, when one is ready.
    static void showInterstitial();

    // Registers a named-event listener that goes when the scene leaves.
    void keepListener(engine::EventListenerCustom* listener);
    // Gives an empty-handed thrower a new egg of the board model's choice; stays empty when the
    // board has no egg left to choose from, and remembers so in throwerLeftEmpty.
    void refillThrower();
    // A new game's first eggs: the thrower gets one, which becomes the current egg at once and
    // is thrown into the launcher; the thrower gets the next on landing.
    void loadThrower();
    // The board of a new game, once the mode has set its level grid: the aim, the shot in
    // flight and the input lock end, the board's nodes, the board model's counts and the current
    // egg go, the grid's eggs are laid (hookEggMatrixtoLevel) and the thrower is loaded.
    void layNewBoard();
    // The thrower's landing step: the aiming line takes the new egg's colour.
    void redrawArrow();
    // The aim the guide shows (degrees).
    float shownAimDegrees() const;
    // Turns the shown aim by that many degrees, kept within the usable whole degrees; nothing
    // while an egg flies or the game is over.
    void turnAim(float degrees);
    // A touch begin, a shot key or a swap key may act: the last accepted one is more than
    // 350 ms old. Starts the interval again either way, as a touch begin does.
    static bool takeInputInterval();
    // The shot at theta (radians) with its sound and analytics; false when it is not usable.
    bool shootAt(float theta);
    // The swap key: the eggs change places as a tap on them does.
    void swapByKey();
    // Shows the banner once the seconds have passed (on the scene's scheduler, so a popup
    // that pauses the scene holds it back).
    void showBannerAfter(float seconds);
    // Locks the game and plays the lose sound, once per lost game.
    void lockForFailure();
    // Moves everything on the board dx points across (a new design width centred the board
    // elsewhere) and draws the guide again for the board where it is now.
    void moveBoardAcross(float dx);

    // Level number and level grids; created by the mode.
    engine::RefPtr<LevelManager> levelManager;
    // The board model; created by the mode.
    engine::RefPtr<EggMatrixManager> matrixManager;
    // An egg has been shot and its shot has not been finished yet.
    bool isShooting = false;
    // A touch has started aiming and has not ended yet.
    bool isAiming = false;
    // The game has been won or lost; touches are ignored.
    bool isInputLocked = false;
    // Eggs on the board by column, then row (row 0 at the top).
    std::map<int32_t, std::map<int32_t, EggSprite*>> eggGrid;
    // Registered while the scene is on screen.
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
    engine::RefPtr<engine::EventListenerKeyboard> keyboardListener;
    engine::RefPtr<engine::EventListenerMouse> mouseListener;
    engine::RefPtr<engine::EventListenerStick> stickListener;
    // The turn key held, if any.
    KeyAim keyAim;
    // The pad's stick pushed a little sideways: −1 (left) to 1 (right), 0 while it turns nothing.
    float stickTurn = 0.0f;
    // The board area in world coordinates: x and width bound the flight, y + height is the top.
    engine::Rect boardRect;
    // Egg kinds to lay out, [column][row], 255 for no egg.
    LevelGrid levelGrid;
    // Seconds of flight left in this frame; the shot egg steps while it is above 0.
    float flightTimeBudget = 0.0f;
    // The layout's timeline players by node.
    std::shared_ptr<engine::TimelinePlayerMap> animationManagers;
    // Every named-event listener of the scene and its mode.
    std::vector<engine::EventListenerCustom*> eventListeners;
    // The Endless row counter; stays 0 in Level mode.
    int32_t lastRowIndex = 0;
    // The thrower was left empty-handed because the board had no egg left; Endless mode loads
    // it again when a row brings eggs.
    bool throwerLeftEmpty = false;

    // Layout members (nodes of the scene's own tree), none when the layout lacks them.
    engine::Sprite* background = nullptr;
    engine::Sprite* wallLeft = nullptr;
    engine::Sprite* wallRight = nullptr;
    engine::Sprite* overLine = nullptr;
    Dinosaur* dinosaur = nullptr;
    // Parent of the board eggs, the shot egg and the aiming probe.
    engine::Node* boardItems = nullptr;
    engine::Node* gunNode = nullptr;
    // The launcher: the current egg lands here.
    engine::Node* itemContainer = nullptr;
    // The arrow and its line of dots (layout members "arrow" and "arrowDots").
    AimingGuide guide;
    // The egg in flight and the egg the next shot fires; held, as they move between parents.
    engine::RefPtr<EggSprite> movingItem;
    engine::RefPtr<EggSprite> currentItem;
    engine::Node* topNode = nullptr;
    engine::Sprite* wallTop = nullptr;
    engine::Sprite* foot = nullptr;
    engine::Sprite* stone1 = nullptr;
    engine::Sprite* stone2 = nullptr;
    engine::Sprite* changeItem = nullptr;
    engine::Label* levelLabel = nullptr;
    // The cover above the board; its world y is the top line.
    engine::LayerColor* coverTop = nullptr;
    engine::ControlButton* btnPause = nullptr;
    engine::ControlButton* btnMenu = nullptr;
    engine::ControlButton* btnUp = nullptr;

    // The layout's name in log lines ("MainGame-Level.layout").
    std::string layoutName = "game layout";
    // The layout members the layout offered, of any kind.
    LayoutMembers members;
    bool layoutLoaded = false;

private:
    void wireButton(engine::ControlButton* button, const engine::Control::Handler& handler);
    void registerSceneListeners();
};

} // namespace pellora
