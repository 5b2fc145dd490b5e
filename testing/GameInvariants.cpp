/*
 * Checks the state of the game between frames and returns each broken rule as a line of text. Two
 * paths feed checkFrame: the director's observer calls sceneChanged, which stores listener faults
 * until the next check, and the check itself counts game scenes and goes through the cells of the
 * current one. Expected positions are worked out from the board rectangle rather than taken from
 * the game's own layout, so an error there cannot hide itself. leftAlive stands apart and is for
 * the end of a run.
 */
#include "testing/GameInvariants.h"

#include "Classes/board/CellGeometry.h"
#include "Classes/board/EggKind.h"
#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/EndlessCellPositions.h"
#include "Classes/gameplay/MainGame.h"
#include "engine/base/LiveObjects.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace pellora::testing {
namespace {

// How far (points) an egg at rest may sit from its cell's centre.
constexpr float kPositionTolerance = 0.01f;
// Rows of the cell store looked at: the deepest board's rows and the ones below it where eggs
// wait for the game-over test.
constexpr int kStoreRows = EndlessCellPositions::kRowCount;
constexpr int kStoreColumns = EndlessCellPositions::kColumnCount;

// Takes printf patterns, so a std::string must be passed as c_str(). Text beyond 255 characters is
// cut off.
template <typename... Args>
std::string format(const char* pattern, Args... args) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

// A scene is named by the class of its first child.
std::string screenName(const engine::Scene* scene) {
    if (!scene) {
        return "none";
    }
    return scene->getChildren().empty() ? "an empty scene"
                                        : scene->getChildren().front()->getClassName();
}

// The centre of the cell in "boardItems"' space, worked out from the board rectangle alone: a
// row of parity 0 starts half a column right of the board's left edge, row 0 lies half a column
// below its top, and every ceiling drop has moved the whole board one row down.
engine::Vec2 laidOutCell(MainGame& game, int column, int row) {
    const engine::Rect& board = game.getBoardRect();
    // With a last row index of 17, row 0 has parity 1 and starts at the left edge, and row 1 has
    // parity 0 and is shifted. For a board at x = 40 with columns 30 apart, column 2 of row 0
    // gives 40 + 0 + 60 = 100.
    const int parity = (row + game.getLastRowIndex()) % 2;
    const float x = board.origin.x + static_cast<float>(parity == 0 ? kHalfColumn : 0) +
                    static_cast<float>(kColumnSpacing * column);
    // The height is computed in double and narrowed once at the end, which keeps rounding small
    // against the tolerance.
    const double drops = game.getMatrixManager()->getCeilingDrops();
    const double y =
        static_cast<double>(board.getMaxY()) - kHalfColumn - (row + drops) * kRowHeight;
    return {x, static_cast<float>(y)};
}

// Counts the node itself and then its whole subtree, so a game scene nested at any depth is found.
size_t countGameScenes(const engine::Node& node) {
    size_t count = dynamic_cast<const MainGame*>(&node) ? 1 : 0;
    for (const engine::Node* child : node.getChildren()) {
        count += countGameScenes(*child);
    }
    return count;
}

// Goes through the register of live objects instead of the scene graph, so it also finds a game
// scene that is no longer attached to anything.
size_t liveGameScenes() {
    size_t count = 0;
    engine::LiveObjects::forEach([&count](const engine::Ref& object) {
        count += dynamic_cast<const MainGame*>(&object) ? 1 : 0;
    });
    return count;
}

engine::EventDispatcher& dispatcher() {
    return *engine::Director::getInstance().getEventDispatcher();
}

} // namespace

GameInvariants::GameInvariants() {
    engine::Director::getInstance().setSceneChangeObserver(
        [this](engine::Scene* leaving, engine::Scene* coming) { sceneChanged(leaving, coming); });
}

GameInvariants::~GameInvariants() {
    // The observer's lambda holds this object's address, so it must not stay with the director.
    engine::Director::getInstance().setSceneChangeObserver(nullptr);
}

void GameInvariants::sceneChanged(engine::Scene* leaving, engine::Scene* coming) {
    // One count serves both scenes: it is what the leaving one left behind and what the coming one
    // starts from.
    const size_t now = dispatcher().getListenerCount();
    if (leaving) {
        const auto before = _listenersBefore.find(leaving);
        // A scene that entered before this object was watching has no entry and is not judged.
        if (before != _listenersBefore.end()) {
            if (now != before->second) {
                // With 5 listeners before and 7 now, the line says 2 were left behind. With 4 now
                // it says 0, and the two totals show that too many went.
                _sceneFaults.push_back(format(
                    "%s left %zu listeners behind: the dispatcher holds %zu, %zu before it came",
                    screenName(leaving).c_str(), now > before->second ? now - before->second : 0,
                    now, before->second));
            }
            // A later scene may be allocated at the same address, so the old count must not stay.
            _listenersBefore.erase(before);
        }
    }
    if (coming) {
        // Listeners already left behind are part of this count, so they are not blamed on the next
        // screen as well.
        _listenersBefore[coming] = now;
    }
}

std::vector<std::string> GameInvariants::checkFrame() {
    std::vector<std::string> faults = std::move(_sceneFaults);
    // A moved-from vector has no guaranteed content; clearing it makes sure each fault is reported
    // once.
    _sceneFaults.clear();
    engine::Director& director = engine::Director::getInstance();
    if (const engine::Scene* running = director.getRunningScene()) {
        const size_t shown = countGameScenes(*running);
        if (shown > 1) {
            faults.push_back(format("%zu game scenes in the running scene", shown));
        }
    }
    // While a change is pending the next game scene may be made already, the old one not gone.
    if (engine::LiveObjects::isKept() && !director.isSceneChangePending()) {
        const size_t alive = liveGameScenes();
        if (alive > 1) {
            faults.push_back(format("%zu game scenes alive", alive));
        }
    }
    if (MainGame* game = MainGame::getInstance()) {
        for (std::string& fault : checkBoard(*game)) {
            faults.push_back(std::move(fault));
        }
    }
    return faults;
}

std::vector<std::string> GameInvariants::checkBoard(MainGame& game) {
    std::vector<std::string> faults;
    EggMatrixManager* rules = game.getMatrixManager();
    // Without a model or a loaded layout there is nothing to compare, and an empty list means no
    // fault.
    if (!rules || !game.isLayoutLoaded()) {
        return faults;
    }
    std::array<int, kEggKindCount> counts{};
    for (int column = 0; column < kStoreColumns; ++column) {
        for (int row = 0; row < kStoreRows; ++row) {
            const EggSprite* egg = game.getEggAt(column, row);
            if (!egg) {
                continue;
            }
            const int kind = egg->getEggType();
            // A kind outside the range would index past the array, so it is reported instead of
            // counted.
            if (kind >= 0 && kind < kEggKindCount) {
                ++counts[static_cast<size_t>(kind)];
            } else {
                faults.push_back(
                    format("cell (%d, %d) holds an egg of kind %d", column, row, kind));
            }
            if (egg->getParent() != game.getBoardItems()) {
                faults.push_back(
                    format("the egg of cell (%d, %d) is not a child of boardItems", column, row));
                // A position under another parent is in another space, so comparing it would mean
                // nothing. The egg has already been counted.
                continue;
            }
            // Only the position check is skipped for a moving egg; its kind and parent have been
            // checked by now.
            if (egg->getNumberOfRunningActions() > 0) {
                continue;
            }
            const engine::Vec2 at = egg->getPosition();
            const engine::Vec2 cell = laidOutCell(game, column, row);
            if (std::fabs(at.x - cell.x) > kPositionTolerance ||
                std::fabs(at.y - cell.y) > kPositionTolerance) {
                faults.push_back(format("the egg of cell (%d, %d) rests at (%.3f, %.3f), its cell "
                                        "is at (%.3f, %.3f)",
                                        column, row, at.x, at.y, cell.x, cell.y));
            }
        }
    }
    // Goes over the kinds, not the eggs found, so a kind the model still counts but no cell holds
    // is reported too.
    for (int kind = 0; kind < kEggKindCount; ++kind) {
        const int counted = rules->getEggCount(kind);
        if (counted != counts[static_cast<size_t>(kind)]) {
            faults.push_back(format("the board model counts %d eggs of kind %d, the cells hold %d",
                                    counted, kind, counts[static_cast<size_t>(kind)]));
        }
    }
    return faults;
}

std::string GameInvariants::leftAlive(size_t before) {
    const size_t now = engine::LiveObjects::count();
    // Also keeps the unsigned subtraction below from wrapping round when fewer objects are alive
    // than before.
    if (now <= before) {
        return "";
    }
    return format("%zu engine objects outlived the run: ", now - before) +
           engine::LiveObjects::describe();
}

} // namespace pellora::testing
