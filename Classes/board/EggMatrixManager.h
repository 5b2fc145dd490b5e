// The rule object of the board: counts of the eggs on it, the eggs leaving it, the blink waves
// and the freeze of a lost board, driven once per frame by updateManager. The board itself
// (which egg sits in which cell) is held by the game scene and reached through
// CellStore::current(); the two game modes supply the four rule operations.
//
// One shot, from the touch to the next egg (all on the main thread, within one frame from the
// contact on; every listener runs inside the dispatch):
//  1. Touch end: MainGame::onTouchEnded takes the aim of the touch; launchEggs fires the current
//     egg when the angle is usable (shoot sound, "Shoot" analytics event). The egg moves into
//     "boardItems" at its world position and flies 15 points a step; prepareNextEgg has the
//     thrower throw its egg into the launcher at once.
//  2. Flight: each frame MainGame::update moves the egg one step (bouncing off the walls) and
//     asks findCollisionEgg for the first board egg it touches, or the ceiling cell once it has
//     risen above row 0. No contact: the next frame steps again.
//  3. Contact: attachedEggIntoMatrix. placeEggOnMatrix picks the free cell next to the touched
//     one nearest to the egg; with none free LEVEL_FAIL_EVENT fires and the shot ends there
//     (the scene locks input and starts the freeze). Otherwise the egg is laid on its cell,
//     stored in the cell store and counted.
//  4. Groups and drops: spreadFallDownEggs finds the new egg's group of its kind; a group of
//     three or more goes to the jumping list and every egg no longer held from row 0 to the
//     falling list (updateManager moves them off the board in later ticks). Endless mode fires
//     AddScore with their points. A shot that removed nothing and reached the bottom row
//     freezes the board. Then LEVEL_CLEAR_EVENT when the board is empty, FINISH_SHOOTING_EVENT
//     otherwise.
//  5. Counting: the shot counter goes up and SHOOT_ITEM_TIME_EVENT carries it; in Level mode,
//     once it equals the column count, it goes back to 0, the ceiling count goes up and
//     COMPRESSOR_DOWN_EVENT carries it. A board whose lowest egg (plus the ceiling's rows)
//     reaches the bottom row freezes; the blink sweep restarts.
// So the events of one shot come in this order: AddScore (Endless, eggs removed), then
// LEVEL_CLEAR_EVENT or FINISH_SHOOTING_EVENT, then SHOOT_ITEM_TIME_EVENT, then (Level, every C
// shots) COMPRESSOR_DOWN_EVENT. Their listeners:
//  - FINISH_SHOOTING_EVENT, both modes: MainGame::finishShootingEggs ends the shot, refills the
//    thrower and loads the next egg when the launcher is empty.
//  - LEVEL_CLEAR_EVENT, Level mode: input locks, the clear sound plays, the win is stored and
//    the success popup comes once the last egg has left the board.
//  - SHOOT_ITEM_TIME_EVENT, Level mode: the top bar shakes two shots and one shot before the
//    ceiling comes down, and stops otherwise.
//  - COMPRESSOR_DOWN_EVENT, Level mode: compressorMoveDown lowers the ceiling and every egg by
//    one row.
//  - AddScore, Endless mode: the score grows, is stored and shown.
//  - LEVEL_FAIL_EVENT, both modes: input locks with the lose sound; a frozen board's ticks then
//    light it row by row and fire SHOW_LEVEL_FAIL_SPR, on which Level mode shows the failure
//    popup and Endless mode its result.
#pragma once

#include "Classes/board/ContactGrid.h"
#include "Classes/board/EggKind.h"
#include "Classes/shell/BaseNode.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <vector>

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace pellora {

class EggSprite;
class CellStore;

class EggMatrixManager : public engine::Ref, public BaseNode {
public:
    class Level;
    class Endless;

    // A cell result of findCollisionEgg: the flying egg touches nothing yet.
    static constexpr float kNoContact = -1.0f;
    // A cell result of placeEggOnMatrix: no free cell around the touched one.
    static constexpr float kNoFreeCell = 32767.0f;
    // A cell coordinate carried in a float, truncated toward zero (clamped far off the board).
    static int cellIndex(float value);

    ~EggMatrixManager() override;

    // Forgets the blink pacing that every board of the process shares; the next unfrozen tick
    // draws it anew (a fresh run, see testing/GameProcessState.cpp).
    static void resetProcessState();

    // Snaps the egg into the free neighbour cell nearest to it, resolves the shot (group,
    // drops, counters, overflow) and fires the shot's events.
    virtual void attachedEggIntoMatrix(EggSprite* egg, engine::Vec2 cell) = 0;
    // The first board cell (row-major) whose egg the flying egg touches, the ceiling cell when
    // it has risen above row 0, or (−1, −1).
    virtual engine::Vec2 findCollisionEgg(EggSprite* egg) = 0;

    // While one lives, the board is taken to stay as it is: nothing moves but the flying egg
    // (the aiming probe's flight, some eighty contact tests in one go). findCollisionEgg then
    // reads the board's eggs once, at its first call, and afterwards looks only at the eggs
    // near the flying one, with the result of the full scan.
    class SteadyBoard {
    public:
        explicit SteadyBoard(EggMatrixManager& rules) : _rules(rules) {
            _rules._steadyBoard = true;
            _rules._contactsRead = false;
        }
        ~SteadyBoard() { _rules._steadyBoard = false; }
        SteadyBoard(const SteadyBoard&) = delete;
        SteadyBoard& operator=(const SteadyBoard&) = delete;

    private:
        EggMatrixManager& _rules;
    };
    // Clears the group of three or more that the egg in cell completes and drops whatever no
    // longer hangs from row 0; true when a group was removed.
    virtual bool spreadFallDownEggs(engine::Vec2 cell) = 0;
    // The free cell among the touched cell's neighbours (itself included) nearest to the egg,
    // or (32767, 32767).
    virtual engine::Vec2 placeEggOnMatrix(engine::Sprite* egg, engine::Vec2 cell) = 0;
    // Freeze row := R + 1, then the context holder's initialisation.
    bool init() override;

    // Forgets the level: counts, shots, ceiling drops, the leaving eggs and the search queue.
    // A frozen board stays frozen.
    void resetLevel();
    void addEggIndex(int kind);
    void removeEggIndex(int kind);
    int countEggs() const { return _eggTotal; }
    // A kind still on the board, each equally likely however many eggs of it remain; −1 when
    // the board is empty.
    int nextEggIndex() const;
    int getMaxRowDefault() const { return _rows; }
    int getMaxColumnDefault() const { return _columns; }
    // The lowest row (0 … R) holding an egg; 0 for an empty board.
    int getMaxRow() const;
    // Blinks the eggs of column (step ÷ 2) mod C, from row step mod 2 down to row R − 1.
    void blinkLine(int step);
    // Loses the game: the next tick starts the freeze animation.
    void gameFail();
    void setFrozen(bool frozen) { _frozen = frozen; }
    // Empty by design, and kept as operations of the board: the freeze is drawn by
    // updateManager's ticks, and the tools (the board lab, the scripted player) print boards.
    void frozenify() {}
    void printMap() {}
    // The per-frame driver; works at most once per 30 ms (see the .cpp for the steps).
    void updateManager();

    // Read-only views of the bookkeeping, for the scene, tools and tests.
    int getEggCount(int kind) const;
    int getShots() const { return _shots; }
    int getCeilingDrops() const { return _ceilingDrops; }
    bool isFrozen() const { return _frozen; }
    bool isFreezeArmed() const { return _freezeArmed; }
    int getFreezeRow() const { return _freezeRow; }
    int getBlinkStep() const { return _blinkStep; }
    const std::vector<engine::RefPtr<EggSprite>>& getFallingEggs() const { return _fallingEggs; }
    const std::vector<engine::RefPtr<EggSprite>>& getJumpingEggs() const { return _jumpingEggs; }

protected:
    // Every field 0 or empty, freeze row 13, freeze armed, last tick now. The modes' create
    // functions set the board size and then call init().
    EggMatrixManager();
    // The modes' create: sets the board size, runs init() and hands the new manager to the
    // autorelease pool; releases it and returns nullptr for a board without cells.
    template <typename Manager>
    static Manager* createWithSize(Manager* manager, int rows, int columns) {
        return engine::autoreleased(
            manager, [rows, columns](Manager& made) { return made.initWithSize(rows, columns); });
    }

    // How one rule set sees the board. Level mode compares positions in the board node's
    // coordinates with plain row parities; Endless mode compares world positions, staggers rows
    // by the parity of row + last row index and keeps eggs above the top line out of groups.
    struct RuleSpace {
        CellStore* cells = nullptr;
        int parityOffset = 0;
        bool world = false;
        bool hideAboveTop = false;
        // World y of the top line (used with hideAboveTop).
        float topY = 0.0f;
        // Level mode: every C attached shots the ceiling comes down one row.
        bool ceiling = false;
        // Endless mode: removed eggs report their points (AddScore).
        bool scoresRemovals = false;
    };

    // The start column of row r: 1 for a short row, 0 for a long one.
    static int firstColumn(int row, const RuleSpace& space) {
        return (row + space.parityOffset) % 2;
    }
    // The egg in a cell of the board that carries a kind, or nullptr.
    static EggSprite* eggWithKindAt(CellStore* cells, int column, int row);
    // A parent's world transform kept between positionOf calls that read many eggs of it.
    struct ParentTransform {
        const engine::Node* parent = nullptr;
        engine::AffineTransform toWorld;
    };
    // The egg's centre as the rule set compares it. The contact search passes a
    // ParentTransform: it reads every board egg at every flight step.
    static engine::Vec2 positionOf(const engine::Sprite* egg, const RuleSpace& space,
                                   ParentTransform* kept = nullptr);
    static engine::Vec2 cellPosition(int column, int row, const RuleSpace& space);

    // The four rule operations as both modes run them, parameterised by the rule space.
    // Without a game scene or an egg there is no contact and no free cell.
    engine::Vec2 findTouchedCell(EggSprite* egg, const RuleSpace& space) const;
    // The first egg in scan order within contact of the position, by the full scan or, on a
    // steady board, by the eggs read at its first test; false when none is.
    bool findTouchedEgg(const engine::Vec2& flying, const RuleSpace& space, int& column,
                        int& row) const;
    engine::Vec2 findFreeCell(engine::Sprite* egg, engine::Vec2 cell, const RuleSpace& space) const;
    // Places the egg through placeEggOnMatrix (LEVEL_FAIL_EVENT when no cell is free), stores
    // and counts it, spreads through spreadFallDownEggs and counts the shot.
    void attachInto(EggSprite* egg, engine::Vec2 cell, const RuleSpace& space);
    bool spreadFrom(engine::Vec2 cell, const RuleSpace& space);
    // The group search from the new egg's cell, the support search from row 0 and, for a group
    // of three or more, the removal of the group (to the jumping list) and of every egg no
    // longer held from row 0 (to the falling list), row by row from the top. True when eggs
    // were removed; countSum is then the sum of their getCount().
    bool removeGroupAndUnheld(int column, int row, const RuleSpace& space, int& countSum);
    // The end of spreadFallDownEggs: the frozen test of a shot that removed nothing, the sound,
    // and LEVEL_CLEAR_EVENT or FINISH_SHOOTING_EVENT.
    void finishSpread(bool removed, int row, bool soundEnabled);
    // After the egg has been stored, counted and spread: the shot counter and its event, the
    // ceiling's descent every C shots (Level mode only), the overflow test with the ceiling's
    // rows, and the restart of the blink sweep.
    void finishAttach(bool withCeiling);

    int32_t _eggTotal = 0;
    int32_t _eggsPerKind[kEggKindCount] = {};
    // Work queue of the group and support searches: one entry per board cell, plus one.
    std::vector<int32_t> _searchColumns;
    std::vector<int32_t> _searchRows;
    int32_t _ceilingDrops = 0;
    // The leaving eggs; an entry is cleared when its egg has left the board. Each holds a
    // reference, so an egg taken out of the tree by someone else is never touched after death.
    std::vector<engine::RefPtr<EggSprite>> _fallingEggs;
    std::vector<engine::RefPtr<EggSprite>> _jumpingEggs;
    int32_t _shots = 0;
    bool _listsIdle = false;
    int32_t _blinkStep = 0;
    // Milliseconds of the monotonic clock.
    int64_t _lastTick = 0;
    bool _frozen = false;
    int32_t _freezeRow = 13;
    bool _freezeArmed = true;
    bool _blinkWaveOn = false;
    int32_t _rows = 0;
    int32_t _columns = 0;

private:
    bool initWithSize(int rows, int columns);
    // Runs the search of the group or support phase from queue entry 0; returns the number of
    // cells found. kind < 0 accepts any kind.
    int searchFrom(int column, int row, int kind, uint8_t mark, const RuleSpace& space);
    void moveLeavingEggs();
    void freezeStep();
    void advanceBlinkWaves();
    uint8_t& markAt(int column, int row) { return _marks[row * _columns + column]; }

    // Mark grid of one spreadFallDownEggs call (R × C): 0 unvisited, 1 the new egg's group,
    // i + 2 held from the row-0 egg in column i. Kept here only to avoid a per-shot allocation.
    std::vector<uint8_t> _marks;

    // A SteadyBoard lives; the eggs it tests against, once read.
    bool _steadyBoard = false;
    mutable bool _contactsRead = false;
    mutable ContactGrid _contacts;
};

} // namespace pellora
