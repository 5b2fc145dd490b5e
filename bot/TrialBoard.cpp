/*
 * Tries shots out on a copy of the live board and reports their effect as plain numbers. copyFrom
 * has to run first, since it fills the list of copied eggs that the other steps rely on; fly then
 * turns an angle into a Flight, and attach turns that Flight and an egg kind into an Outcome. One
 * Flight can be attached with several kinds, because attach ends by calling restore, which
 * rebuilds the scene's cells and nodes from the copied list.
 */
#include "bot/TrialBoard.h"

#include "Classes/board/CellGeometry.h"
#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/MainGameLevel.h"
#include "engine/scene/LayerColor.h"
#include "testing/BoardScene.h"

namespace pellora::bot {

namespace {

// Rows of the cell store the scenes keep: Level mode 0–13 (the board's 12 and two below),
// Endless mode the position tables' 0–28.
constexpr int kLevelStoreRows = 14;
constexpr int kEndlessStoreRows = 29;
// A flight longer than this never reaches anything (points).
constexpr float kMaxFlightLength = 2250.0f;

// The rules hand cells back as a vector, column in x and row in y; attach packs them the same way
// when it passes a contact in.
Cell cellOf(const engine::Vec2& result) {
    return {EggMatrixManager::cellIndex(result.x), EggMatrixManager::cellIndex(result.y)};
}

} // namespace

TrialBoard::TrialBoard(testing::BoardMode mode) : _scene(testing::BoardScene::create(mode)) {
    _probe = EggSprite::create(0);
}

// Defined here because the header only forward-declares the classes its RefPtr members release.
TrialBoard::~TrialBoard() = default;

void TrialBoard::copyFrom(MainGame& live) {
    // The cell store and the node tree are separate, so each old copy is taken out of both before
    // the list lets go of it.
    for (const CopiedEgg& copied : _eggs) {
        _scene->setEggAt(copied.cell.column, copied.cell.row, nullptr);
        copied.egg->removeFromParent();
    }
    _eggs.clear();
    const bool endless = _scene->mode() == testing::BoardMode::Endless;
    if (endless) {
        _scene->setLastRowIndex(live.getLastRowIndex());
        engine::Node* board = live.getBoardItems();
        _scene->board()->setPosition(board->getWorldPosition());
        // The layer is made and bound once; later copies only move it to the live top line.
        if (!_cover) {
            _cover = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), 1, 1);
            _scene->addChild(_cover.get());
            _scene->bindCoverTop(_cover.get());
        }
        _cover->setPosition(0.0f, live.getTopY());
    }
    const int rows = endless ? kEndlessStoreRows : kLevelStoreRows;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < MainGame::Level::kColumns; ++column) {
            EggSprite* egg = live.getEggAt(column, row);
            if (egg == nullptr) {
                continue;
            }
            // put knows only the cell and kind, so the live position is set afterwards. The list's
            // own reference keeps the copy alive when a trial takes it off the board.
            EggSprite* copy = _scene->put(column, row, egg->getEggType());
            copy->setPosition(egg->getPosition());
            _eggs.push_back({{column, row}, egg->getEggType(), egg->getPosition(), copy});
        }
    }
}

Flight TrialBoard::fly(const engine::Vec2& start, float theta, const engine::Rect& area,
                       float speedFactor) {
    Flight flight;
    EggMatrixManager* rules = _scene->rules();
    _probe->setPosition(start);
    _probe->calculateMoveParameters(theta, speedFactor);
    if (_probe->getParent() == nullptr) {
        _scene->board()->addChild(_probe.get());
    }
    // The limit shrinks as steps grow: 2250 / 15 is 150 steps at factor 1, 2250 / 9 about 250 at
    // 0.6.
    const int steps = static_cast<int>(kMaxFlightLength / (EggSprite::kFlightSpeed * speedFactor));
    for (int step = 0; step < steps; ++step) {
        _probe->move(area, false);
        const engine::Vec2 contact = rules->findCollisionEgg(_probe.get());
        if (contact.x != EggMatrixManager::kNoContact) {
            flight.reached = true;
            flight.contact = cellOf(contact);
            // Read before placeEggOnMatrix runs, so it is the contact position whatever that call
            // does with the probe.
            flight.end = _probe->getPosition();
            const engine::Vec2 placed = rules->placeEggOnMatrix(_probe.get(), contact);
            // A default Cell has column -1, which attach reads as no free cell.
            flight.placed = placed.x == EggMatrixManager::kNoFreeCell ? Cell{} : cellOf(placed);
            break;
        }
    }
    _probe->removeFromParent();
    return flight;
}

// Expects a flight whose reached is true, as its contact cell goes to the rules unchecked.
Outcome TrialBoard::attach(const Flight& flight, int kind) {
    Outcome outcome;
    EggMatrixManager* rules = _scene->rules();
    rules->resetLevel();
    for (const CopiedEgg& copied : _eggs) {
        rules->addEggIndex(copied.kind);
    }
    engine::RefPtr<EggSprite> shot = EggSprite::create(kind);
    shot->setPosition(flight.end);
    _scene->board()->addChild(shot.get());
    rules->attachedEggIntoMatrix(shot.get(), engine::Vec2(static_cast<float>(flight.contact.column),
                                                          static_cast<float>(flight.contact.row)));
    // All measuring comes before restore, which resets the rules and refills the cells.
    outcome.noFreeCell = flight.placed.column < 0;
    outcome.cleared = static_cast<int>(rules->getJumpingEggs().size());
    outcome.dropped = static_cast<int>(rules->getFallingEggs().size());
    outcome.eggsLeft = rules->countEggs();
    outcome.lowestRow = rules->getMaxRow();
    if (outcome.cleared == 0 && !outcome.noFreeCell) {
        const Cell& at = flight.placed;
        // Endless mode staggers rows by row + last row index, as its rules do.
        const int parityOffset =
            _scene->mode() == testing::BoardMode::Endless ? _scene->getLastRowIndex() : 0;
        // Row 3 with last row index 5 gives 8 % 2 = 0, while in Level mode the same row gives 1.
        const CellOffset* order = neighbourOrder((at.row + parityOffset) % 2);
        for (int i = 0; i + 1 < kNeighbourCount; ++i) {
            EggSprite* next = _scene->getEggAt(at.column + order[i].column, at.row + order[i].row);
            outcome.sameKindNeighbours += next && next->getEggType() == kind;
        }
    }
    restore(shot.get(), flight.placed);
    return outcome;
}

void TrialBoard::restore(EggSprite* shot, const Cell& placed) {
    // The placed cell was free when copied, so the loop below would not overwrite the shot there.
    // The comparison leaves the cell alone if the shot is no longer in it.
    if (placed.column >= 0 && _scene->getEggAt(placed.column, placed.row) == shot) {
        _scene->setEggAt(placed.column, placed.row, nullptr);
    }
    shot->removeFromParent();
    // Every egg is written back, whether or not the trial touched it; only those that lost their
    // parent are added to the board again.
    for (const CopiedEgg& copied : _eggs) {
        _scene->setEggAt(copied.cell.column, copied.cell.row, copied.egg.get());
        copied.egg->setPosition(copied.position);
        if (copied.egg->getParent() == nullptr) {
            _scene->board()->addChild(copied.egg.get());
        }
    }
    EggMatrixManager* rules = _scene->rules();
    // The copied kinds are not registered again here; attach does that at the start of each trial.
    rules->resetLevel();
    rules->setFrozen(false);
}

} // namespace pellora::bot
