// The board's bookkeeping and per-tick driver, and the search and removal steps that the Level
// and Endless rule sets share.
#include "Classes/board/EggMatrixManager.h"

#include "Classes/board/CellGeometry.h"
#include "Classes/board/CellStore.h"
#include "Classes/board/EggKind.h"
#include "Classes/board/EggSprite.h"
#include "Classes/board/GameRules.h"
#include "Classes/board/TovUtils.h"
#include "Classes/services/Audio.h"
#include "Classes/shell/GameEvents.h"
#include "Classes/shell/TimeUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/ClockSource.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace pellora {
namespace {

// Ticks are paced on the monotonic clock, so a wall-clock change never stalls the board.
int64_t nowMilliseconds() {
    return engine::Platform::clock().monotonicMicroseconds() / 1000;
}

// An egg that has dropped below this y (board node points) has left the board.
constexpr float kLeaveBelowY = -30.0f;
// The drawing order of an egg leaving the board, above the eggs that stay (order 0).
constexpr int kLeavingDrawingOrder = 2;
// The stopwatch of the blink waves.
const std::string kBlinkTimer = "TimeRequireLine";

// The pacing of the blink waves, shared by every manager of the process and drawn on the first
// unfrozen tick after start (or after resetProcessState).
struct BlinkSchedule {
    // Microseconds the board rests before the next wave.
    int64_t waitThreshold;
    // Steps in one series of waves: 2 to 4 sweeps of two steps per column.
    int seriesLength;

    static int drawSeriesLength(int columns) {
        return engine::Random::randomInt(rules::kBlinkSweepsMin, rules::kBlinkSweepsMax) * 2 *
               columns;
    }
};

std::optional<BlinkSchedule>& sharedBlinkSchedule() {
    static std::optional<BlinkSchedule> schedule;
    return schedule;
}

BlinkSchedule& blinkSchedule(int columns) {
    std::optional<BlinkSchedule>& schedule = sharedBlinkSchedule();
    if (!schedule) {
        schedule = BlinkSchedule{
            engine::Random::randomInt(rules::kFirstBlinkWaitMin, rules::kFirstBlinkWaitMax),
            BlinkSchedule::drawSeriesLength(columns)};
    }
    return *schedule;
}

// The light laid on an egg by the freeze, centred on it.
void addFreezeLight(EggSprite* egg) {
    engine::Sprite* light = engine::Sprite::createWithSpriteFrameName("item_light.png");
    if (!light) {
        light = engine::Sprite::create();
    }
    const engine::Size& size = egg->getContentSize();
    light->setPosition(size.width * 0.5f, size.height * 0.5f);
    egg->addChild(light);
}

} // namespace

EggMatrixManager::EggMatrixManager() : _lastTick(nowMilliseconds()) {}

void EggMatrixManager::resetProcessState() {
    sharedBlinkSchedule().reset();
}

EggMatrixManager::~EggMatrixManager() = default;

bool EggMatrixManager::initWithSize(int rows, int columns) {
    if (rows <= 0 || columns <= 0) {
        engine::logError("board", "a board of %d rows and %d columns has no cells", rows, columns);
        return false;
    }
    _rows = rows;
    _columns = columns;
    // Queue entry 0 holds the start cell, which the search reaches again as its own neighbour:
    // a search over every cell needs one entry more than there are cells.
    _searchColumns.assign(static_cast<size_t>(rows * columns + 1), 0);
    _searchRows.assign(static_cast<size_t>(rows * columns + 1), 0);
    _marks.assign(static_cast<size_t>(rows * columns), 0);
    return init();
}

bool EggMatrixManager::init() {
    _freezeRow = _rows + 1;
    return BaseNode::init();
}

void EggMatrixManager::resetLevel() {
    _eggTotal = 0;
    _shots = 0;
    _ceilingDrops = 0;
    _freezeRow = _rows + 1;
    _fallingEggs.clear();
    _jumpingEggs.clear();
    std::fill(std::begin(_eggsPerKind), std::end(_eggsPerKind), 0);
    std::fill(_searchColumns.begin(), _searchColumns.end(), 0);
    std::fill(_searchRows.begin(), _searchRows.end(), 0);
}

void EggMatrixManager::addEggIndex(int kind) {
    if (isEggKind(kind)) {
        ++_eggsPerKind[kind];
    } else {
        engine::logError("board", "addEggIndex: %d is not an egg kind; counted in the total only",
                         kind);
    }
    ++_eggTotal;
}

void EggMatrixManager::removeEggIndex(int kind) {
    if (isEggKind(kind)) {
        --_eggsPerKind[kind];
    }
    --_eggTotal;
}

int EggMatrixManager::getEggCount(int kind) const {
    return isEggKind(kind) ? _eggsPerKind[kind] : 0;
}

int EggMatrixManager::nextEggIndex() const {
    int present[kEggKindCount];
    int length = 0;
    for (int kind = 0; kind < kEggKindCount; ++kind) {
        if (_eggsPerKind[kind] > 0) {
            present[length++] = kind;
        }
    }
    if (length == 0) {
        return -1;
    }
    return present[engine::Random::randomInt(0, length - 1)];
}

int EggMatrixManager::getMaxRow() const {
    CellStore* cells = CellStore::current();
    if (!cells) {
        return 0;
    }
    int lowest = 0;
    for (int column = 0; column < _columns; ++column) {
        for (int row = lowest + 1; row <= _rows; ++row) {
            if (eggWithKindAt(cells, column, row)) {
                lowest = row;
            }
        }
    }
    return lowest;
}

void EggMatrixManager::blinkLine(int step) {
    CellStore* cells = CellStore::current();
    if (!cells || _columns <= 0) {
        return;
    }
    const int column = (step / 2) % _columns;
    for (int row = step % 2; row < _rows; ++row) {
        if (EggSprite* egg = eggWithKindAt(cells, column, row)) {
            egg->blink();
        }
    }
}

void EggMatrixManager::gameFail() {
    _frozen = true;
    _freezeArmed = true;
}

// Once per frame, at most once per 30 ms:
//  1. the leaving eggs take one step each (jumping list first) and leave once below y = −30;
//  2. a frozen board runs one row of its freeze animation, if armed, and nothing else;
//  3. otherwise the blink waves advance and every egg updates its blink light.
void EggMatrixManager::updateManager() {
    const int64_t elapsed = nowMilliseconds() - _lastTick;
    if (elapsed <= rules::kBoardTickMilliseconds) {
        return;
    }
    if (!_listsIdle) {
        moveLeavingEggs();
    }
    _lastTick = nowMilliseconds();

    if (_frozen) {
        if (_freezeArmed) {
            freezeStep();
        }
        return;
    }
    advanceBlinkWaves();
    if (CellStore* cells = CellStore::current()) {
        for (int column = 0; column < _columns; ++column) {
            for (int row = 0; row < _rows; ++row) {
                if (EggSprite* egg = eggWithKindAt(cells, column, row)) {
                    egg->updateEgg();
                }
            }
        }
    }
    _freezeArmed = true;
}

void EggMatrixManager::moveLeavingEggs() {
    _listsIdle = true;
    auto step = [this](std::vector<engine::RefPtr<EggSprite>>& eggs, void (EggSprite::*move)()) {
        for (engine::RefPtr<EggSprite>& egg : eggs) {
            if (!egg) {
                continue;
            }
            (egg.get()->*move)();
            _listsIdle = false;
            if (egg->getPositionY() < kLeaveBelowY) {
                egg->removeFromParent();
                egg = nullptr;
            }
        }
    };
    step(_jumpingEggs, &EggSprite::jump);
    step(_fallingEggs, &EggSprite::fall);
    if (_listsIdle) {
        _jumpingEggs.clear();
        _fallingEggs.clear();
    }
}

// One row per tick from row R up to row 0: LEVEL_FAIL_EVENT before the first, each egg of the
// row lit, SHOW_LEVEL_FAIL_SPR after the last.
void EggMatrixManager::freezeStep() {
    if (_freezeRow == _rows + 1) {
        event::LEVEL_FAIL_EVENT.dispatch();
    }
    --_freezeRow;
    if (CellStore* cells = CellStore::current()) {
        for (int column = 0; column < _columns; ++column) {
            if (EggSprite* egg = eggWithKindAt(cells, column, _freezeRow)) {
                egg->setSpriteFrame(TovUtils::getEggsResourceFileName(egg->getEggType()));
                addFreezeLight(egg);
            }
        }
    }
    if (_freezeRow == 0) {
        _freezeRow = _rows + 1;
        _freezeArmed = false;
        event::SHOW_LEVEL_FAIL_SPR.dispatch();
    }
}

// A board at rest shows, after the wait threshold, a light sweeping over the columns two steps
// a column; waves follow each other 1 s apart until the series is complete, then the board
// rests 6–10 s.
void EggMatrixManager::advanceBlinkWaves() {
    if (_columns <= 0) {
        return;
    }
    BlinkSchedule& schedule = blinkSchedule(_columns);
    if (TimeUtils::getDeltaMicroseconds(kBlinkTimer, false) > schedule.waitThreshold) {
        TimeUtils::takeBegin(kBlinkTimer);
        _blinkWaveOn = true;
    }
    if (!_blinkWaveOn) {
        return;
    }
    blinkLine(_blinkStep);
    ++_blinkStep;
    const int sweep = 2 * _columns;
    if (_blinkStep >= sweep && _blinkStep % sweep == 0) {
        TimeUtils::takeBegin(kBlinkTimer);
        _blinkWaveOn = false;
        schedule.waitThreshold = rules::kBlinkWaveGap;
    }
    if (_blinkStep == schedule.seriesLength) {
        TimeUtils::takeBegin(kBlinkTimer);
        _blinkWaveOn = false;
        schedule.waitThreshold =
            engine::Random::randomInt(rules::kBlinkRestMin, rules::kBlinkRestMax);
        _blinkStep = 0;
        schedule.seriesLength = BlinkSchedule::drawSeriesLength(_columns);
    }
}

// --- Shared steps of the rule sets -----------------------------------------------------------

int EggMatrixManager::cellIndex(float value) {
    // Values far off the board are clamped first so that the conversion is always defined.
    constexpr float kFarOff = 1.0e6f;
    if (!(value > -kFarOff)) {
        return -static_cast<int>(kFarOff);
    }
    if (value > kFarOff) {
        return static_cast<int>(kFarOff);
    }
    return static_cast<int>(value);
}

EggSprite* EggMatrixManager::eggWithKindAt(CellStore* cells, int column, int row) {
    EggSprite* egg = cells->getEggAt(column, row);
    return egg && egg->getEggType() != kEmptyCell ? egg : nullptr;
}

engine::Vec2 EggMatrixManager::positionOf(const engine::Sprite* egg, const RuleSpace& space,
                                          ParentTransform* kept) {
    const engine::Vec2& position = egg->getPosition();
    const engine::Node* parent = egg->getParent();
    if (!space.world || !parent) {
        return position;
    }
    if (!kept) {
        return parent->convertToWorldSpace(position);
    }
    if (kept->parent != parent) {
        kept->parent = parent;
        kept->toWorld = parent->getNodeToWorldTransform();
    }
    return kept->toWorld.apply(position);
}

engine::Vec2 EggMatrixManager::cellPosition(int column, int row, const RuleSpace& space) {
    return space.world ? TovUtils::getEggMatrixWorldPos(column, row, space.parityOffset)
                       : TovUtils::getEggMatrixPos(column, row);
}

engine::Vec2 EggMatrixManager::findTouchedCell(EggSprite* egg, const RuleSpace& space) const {
    if (!space.cells || !egg) {
        return {kNoContact, kNoContact};
    }
    const engine::Vec2 flying = positionOf(egg, space);
    int column = 0;
    int row = 0;
    if (findTouchedEgg(flying, space, column, row)) {
        return {static_cast<float>(column), static_cast<float>(row)};
    }
    // Above the centre line of row 0: the egg sticks to the ceiling, in the nearest column
    // (halves away from zero), which may lie beyond a wall; the placement then picks a
    // neighbour on the board.
    const engine::Vec2 top = cellPosition(0, 0, space);
    if (flying.y > top.y) {
        const float column = std::round((flying.x - top.x) / static_cast<float>(kColumnSpacing));
        return {column, 0.0f};
    }
    return {kNoContact, kNoContact};
}

bool EggMatrixManager::findTouchedEgg(const engine::Vec2& flying, const RuleSpace& space,
                                      int& column, int& row) const {
    if (_steadyBoard && _contactsRead) {
        return _contacts.firstTouched(flying, column, row);
    }
    if (_steadyBoard) {
        _contacts.clear();
    }
    bool found = false;
    ParentTransform board;
    for (int r = 0; r < _rows; ++r) {
        for (int c = firstColumn(r, space); c < _columns; ++c) {
            EggSprite* boardEgg = eggWithKindAt(space.cells, c, r);
            if (!boardEgg) {
                continue;
            }
            const engine::Vec2 position = positionOf(boardEgg, space, &board);
            if (_steadyBoard) {
                _contacts.add(c, r, position);
                continue;
            }
            const engine::Vec2 d = position - flying;
            if (d.x * d.x + d.y * d.y < kContactDistanceSquared) {
                column = c;
                row = r;
                return true;
            }
        }
    }
    if (_steadyBoard) {
        _contacts.build();
        _contactsRead = true;
        found = _contacts.firstTouched(flying, column, row);
    }
    return found;
}

engine::Vec2 EggMatrixManager::findFreeCell(engine::Sprite* egg, engine::Vec2 cell,
                                            const RuleSpace& space) const {
    if (!space.cells || !egg) {
        return {kNoFreeCell, kNoFreeCell};
    }
    const int touchedColumn = cellIndex(cell.x);
    const int touchedRow = cellIndex(cell.y);
    const engine::Vec2 flying = positionOf(egg, space);
    engine::Vec2 best(kNoFreeCell, kNoFreeCell);
    float bestDistance = 32767.0f;
    const CellOffset* order = neighbourOrder((touchedRow + space.parityOffset) % 2);
    for (int i = 0; i < kNeighbourCount; ++i) {
        const int column = touchedColumn + order[i].column;
        const int row = touchedRow + order[i].row;
        // Row R, one below the board's last row, may take an egg: that egg loses the game.
        if (row < 0 || row > _rows || column < firstColumn(row, space) || column >= _columns ||
            space.cells->getEggAt(column, row)) {
            continue;
        }
        const float distance = cellPosition(column, row, space).distance(flying);
        // Strictly nearer only: on equal distances the earlier neighbour keeps the egg.
        if (distance < bestDistance) {
            best = {static_cast<float>(column), static_cast<float>(row)};
            bestDistance = distance;
        }
    }
    return best;
}

int EggMatrixManager::searchFrom(int column, int row, int kind, uint8_t mark,
                                 const RuleSpace& space) {
    _searchColumns[0] = column;
    _searchRows[0] = row;
    int found = 0;
    int head = 0;
    do {
        const int queuedColumn = _searchColumns[head];
        const int queuedRow = _searchRows[head];
        const CellOffset* order = neighbourOrder((queuedRow + space.parityOffset) % 2);
        for (int i = 0; i < kNeighbourCount; ++i) {
            const int c = queuedColumn + order[i].column;
            const int r = queuedRow + order[i].row;
            if (r < 0 || r >= _rows || c < firstColumn(r, space) || c >= _columns ||
                markAt(c, r) != 0) {
                continue;
            }
            EggSprite* egg = space.cells->getEggAt(c, r);
            if (!egg) {
                continue;
            }
            if (kind >= 0) {
                if (egg->getEggType() != kind) {
                    continue;
                }
                // Behind the cover above the board an egg cannot be seen, so it joins no group.
                if (space.hideAboveTop &&
                    !(positionOf(egg, space).y - rules::kHiddenAboveTop < space.topY)) {
                    continue;
                }
            }
            ++found;
            _searchColumns[found] = c;
            _searchRows[found] = r;
            markAt(c, r) = mark;
        }
        ++head;
    } while (head <= found);
    return found;
}

bool EggMatrixManager::removeGroupAndUnheld(int column, int row, const RuleSpace& space,
                                            int& countSum) {
    countSum = 0;
    std::fill(_marks.begin(), _marks.end(), 0);
    EggSprite* newEgg = space.cells->getEggAt(column, row);
    if (!newEgg || row < 0 || row > _rows || column < 0 || column >= _columns) {
        return false;
    }
    // The new egg is reached as its own neighbour and counted.
    const int found = searchFrom(column, row, newEgg->getEggType(), 1, space);

    // Support is computed as if the group were already gone: its cells are marked 1 and not
    // entered.
    for (int i = 0; i < _columns; ++i) {
        if (space.cells->getEggAt(i, 0) && markAt(i, 0) == 0) {
            searchFrom(i, 0, -1, static_cast<uint8_t>(i + 2), space);
        }
    }
    if (found < rules::kGroupSize) {
        return false;
    }

    for (int r = 0; r < _rows; ++r) {
        for (int c = firstColumn(r, space); c < _columns; ++c) {
            EggSprite* egg = space.cells->getEggAt(c, r);
            const uint8_t mark = markAt(c, r);
            if (!egg || mark > 1) {
                continue;
            }
            egg->setSpriteFrame(TovUtils::getEggsResourceFileName(egg->getEggType()));
            (mark == 1 ? _jumpingEggs : _fallingEggs).emplace_back(egg);
            space.cells->reorderEgg(egg, kLeavingDrawingOrder);
            removeEggIndex(egg->getEggType());
            countSum += egg->getCount();
            space.cells->setEggAt(c, r, nullptr);
        }
    }
    _listsIdle = false;
    return true;
}

void EggMatrixManager::attachInto(EggSprite* egg, engine::Vec2 cell, const RuleSpace& space) {
    if (!space.cells || !egg) {
        return;
    }
    const engine::Vec2 placed = placeEggOnMatrix(egg, cell);
    if (placed.x == kNoFreeCell) {
        event::LEVEL_FAIL_EVENT.dispatch();
        return;
    }
    const int column = static_cast<int>(placed.x);
    const int row = static_cast<int>(placed.y);
    // Level mode lays eggs on the lattice of the row-0 egg; Endless mode on the scene's own
    // position tables, which follow the scrolling rows.
    egg->setPosition(space.world ? space.cells->getEggPosition(column, row)
                                 : TovUtils::getEggMatrixPos(column, row));
    space.cells->setEggAt(column, row, egg);
    addEggIndex(egg->getEggType());
    spreadFallDownEggs(placed);
    finishAttach(space.ceiling);
}

bool EggMatrixManager::spreadFrom(engine::Vec2 cell, const RuleSpace& space) {
    if (!space.cells) {
        return false;
    }
    const bool soundEnabled = Audio::getInstance()->isSoundEnable();
    const int row = cellIndex(cell.y);
    int countSum = 0;
    const bool removed = removeGroupAndUnheld(cellIndex(cell.x), row, space, countSum);
    if (removed && space.scoresRemovals) {
        event::AddScore.dispatch(countSum);
    }
    finishSpread(removed, row, soundEnabled);
    return removed;
}

void EggMatrixManager::finishSpread(bool removed, int row, bool soundEnabled) {
    // A shot that removed nothing and sits on or below the bottom row (counting the ceiling's
    // descent) loses; Endless mode has no descent, so its term is 0 there.
    if (!removed && _ceilingDrops + row >= _rows) {
        _frozen = true;
    }
    if (soundEnabled) {
        Audio::getInstance()->playSound(removed ? SoundId::CollisionGroup : SoundId::CollisionOne);
    }
    if (countEggs() == 0) {
        event::LEVEL_CLEAR_EVENT.dispatch();
    } else {
        event::FINISH_SHOOTING_EVENT.dispatch();
    }
}

void EggMatrixManager::finishAttach(bool withCeiling) {
    ++_shots;
    event::SHOOT_ITEM_TIME_EVENT.dispatch(_shots);
    if (withCeiling && _shots == rules::shotsPerCeilingDrop(_columns)) {
        _shots = 0;
        ++_ceilingDrops;
        event::COMPRESSOR_DOWN_EVENT.dispatch(_ceilingDrops);
    }
    const int ceilingRows = withCeiling ? _ceilingDrops : 0;
    if (getMaxRow() + ceilingRows >= _rows) {
        _frozen = true;
        _freezeArmed = true;
    }
    _blinkStep = 0;
}

} // namespace pellora
