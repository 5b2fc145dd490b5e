// The board lab's commands.
#include "tools/boardlab/BoardLab.h"

#include "Classes/board/EggKind.h"
#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/level/LevelManager.h"
#include "Classes/shell/GameEvents.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace boardlab {
namespace {

using engine::Vec2;
using pellora::testing::BoardMode;
using pellora::testing::BoardScene;

// The flight gives up after this many 15-point steps.
constexpr int kMaxFlightSteps = 5000;
// A tick of the lab: the board model works at most once per 30 ms.
constexpr int64_t kTickMicroseconds = 31000;
// More ticks than this in one command are refused (about 8.6 hours of play).
constexpr long kMaxTicks = 1000000;

// The text has to be a whole decimal number within low and high, both included. strtol stops at
// the first character it cannot use, so "12x" leaves end on the x and is refused. It reports
// overflow only through errno and never resets it, hence the 0 beforehand. value is written even
// on failure, so callers read it only after true.
bool parseInt(const std::string& text, long low, long high, long& value) {
    errno = 0;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && end != text.c_str() && *end == '\0' && value >= low && value <= high;
}

// Follows the same pattern as parseInt, with one extra check: strtof reads "nan" and "inf" as
// valid numbers without setting errno, and isfinite keeps them out of the flight.
bool parseFloat(const std::string& text, float& value) {
    errno = 0;
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    return errno == 0 && end != text.c_str() && *end == '\0' && std::isfinite(value);
}

// A contact far off the board (a shot started 10^28 points away) prints clamped, as the
// rules read it.
std::string cellText(Vec2 cell) {
    // Both coordinates go through cellIndex, so a printed cell is in the same whole numbers the
    // rules work with.
    return std::to_string(pellora::EggMatrixManager::cellIndex(cell.x)) + " " +
           std::to_string(pellora::EggMatrixManager::cellIndex(cell.y));
}

} // namespace

// The lab subscribes once for its whole life. Changing boards only empties the record, so events
// of each later board are still heard.
BoardLab::BoardLab() {
    listenToEvents();
}

// The body runs before the members are destroyed, so the board is released and the pool drained
// while the runner still exists.
BoardLab::~BoardLab() {
    dropBoard();
}

// Two loops are needed because events with an int payload and events without one are different
// types. Only the events listed here can appear in an "events:" line, so a new one has to join the
// list that matches its payload.
void BoardLab::listenToEvents() {
    using namespace pellora::event;
    for (const qv::QVEvent<int>* event :
         {&SHOOT_ITEM_TIME_EVENT, &COMPRESSOR_DOWN_EVENT, &NewLevel, &AddScore}) {
        _events.listen(*event);
    }
    for (const qv::QVEvent<>* event :
         {&FINISH_SHOOTING_EVENT, &LEVEL_CLEAR_EVENT, &LEVEL_FAIL_EVENT, &SHOW_LEVEL_FAIL_SPR,
          &PushUp, &SkipLevel}) {
        _events.listen(*event);
    }
}

void BoardLab::run(const std::string& line, std::ostream& out) {
    std::istringstream words(line);
    Args args;
    for (std::string word; words >> word;) {
        args.push_back(word);
    }
    // Words read with >> are never empty, so args[0][0] exists once args is not empty.
    if (args.empty() || args[0][0] == '#') {
        return;
    }
    const std::string& command = args[0];
    if (command == "mode") {
        mode(args, out);
    } else if (command == "seed") {
        // Handlers below use _game without checking it, so a new command that needs a board must
        // be named in this condition too. mode and seed are matched earlier because they work
        // without one.
        seed(args, out);
    } else if (!_game &&
               (command == "level" || command == "last" || command == "put" || command == "shoot" ||
                command == "tick" || command == "board" || command == "state")) {
        out << "error: no board yet: start with 'mode level' or 'mode endless'\n";
    } else if (command == "level") {
        level(args, out);
    } else if (command == "last") {
        last(args, out);
    } else if (command == "put") {
        put(args, out);
    } else if (command == "shoot") {
        shoot(args, out);
    } else if (command == "tick") {
        // board and state have no argument check of their own. With extra words, as in "board 3",
        // they fall through to the unknown command error.
        tick(args, out);
    } else if (command == "board" && args.size() == 1) {
        board(out);
    } else if (command == "state" && args.size() == 1) {
        state(out);
    } else {
        out << "error: unknown command '" << line << "'\n";
    }
    // The lab never steps a frame, so the pool is drained here by hand after each command. The
    // flush lets a program driving the lab through a pipe see the full answer before it sends its
    // next line.
    engine::AutoreleasePool::current().drain();
    out.flush();
}

// Both references are given up before the drain, so objects that only the pool still holds go
// here, before mode() builds the next board.
void BoardLab::dropBoard() {
    _events.clear();
    _game = nullptr;
    _scene = nullptr;
    engine::AutoreleasePool::current().drain();
}

void BoardLab::mode(const Args& args, std::ostream& out) {
    if (args.size() != 2 || (args[1] != "level" && args[1] != "endless")) {
        out << "error: usage: mode level|endless\n";
        return;
    }
    // The old board is dropped only after the arguments are accepted, so a mistyped mode leaves
    // the current game as it was.
    dropBoard();
    _scene = engine::Scene::create();
    _game = BoardScene::create(args[1] == "level" ? BoardMode::Level : BoardMode::Endless);
    _scene->addChild(_game.get());
}

void BoardLab::seed(const Args& args, std::ostream& out) {
    long value = 0;
    if (args.size() != 2 || !parseInt(args[1], 0, UINT32_MAX, value)) {
        out << "error: usage: seed S (0 to 4294967295)\n";
        return;
    }
    engine::Random::seed(static_cast<uint32_t>(value));
}

void BoardLab::level(const Args& args, std::ostream& out) {
    if (_game->mode() != BoardMode::Level) {
        out << "error: level needs 'mode level'\n";
        return;
    }
    // This manager is made just to ask for the highest level; the board gets its level from
    // resetLevel. Both the accepted range and the usage text follow that number.
    engine::RefPtr<pellora::LevelManager> levels = pellora::LevelManager::create(1, 12, 8);
    long number = 0;
    if (args.size() != 2 || !parseInt(args[1], 1, levels->getMaxLevel(), number)) {
        out << "error: usage: level N (1 to " << levels->getMaxLevel() << ")\n";
        return;
    }
    _game->resetLevel(static_cast<int>(number));
}

void BoardLab::last(const Args& args, std::ostream& out) {
    long index = 0;
    if (_game->mode() != BoardMode::Endless) {
        out << "error: last needs 'mode endless'\n";
    } else if (args.size() != 2 || !parseInt(args[1], 0, INT32_MAX - 64, index)) {
        out << "error: usage: last L (0 or more)\n";
    } else {
        _game->setLastRowIndex(static_cast<int>(index));
    }
}

void BoardLab::put(const Args& args, std::ostream& out) {
    pellora::EggMatrixManager* rules = _game->rules();
    const int rows = rules->getMaxRowDefault();
    const int columns = rules->getMaxColumnDefault();
    long column = 0;
    long row = 0;
    long kind = 0;
    // Row numbers run up to and including the maximum row, one more than the count suggests, while
    // columns stop at columns - 1. The range check comes first because the cell lookups below rely
    // on it. The 0-7 in the usage text is written out and does not follow kEggKindCount.
    if (args.size() != 4 || !parseInt(args[1], 0, columns - 1, column) ||
        !parseInt(args[2], 0, rows, row) ||
        !parseInt(args[3], 0, pellora::kEggKindCount - 1, kind)) {
        out << "error: usage: put C R K (C 0-" << columns - 1 << ", R 0-" << rows << ", K 0-7)\n";
    } else if (column < _game->firstColumn(static_cast<int>(row))) {
        out << "error: column 0 of row " << row << " is not a cell (a short row)\n";
    } else if (_game->getEggAt(static_cast<int>(column), static_cast<int>(row))) {
        out << "error: cell " << column << " " << row << " holds an egg already\n";
    } else {
        _game->put(static_cast<int>(column), static_cast<int>(row), static_cast<int>(kind));
    }
}

void BoardLab::shoot(const Args& args, std::ostream& out) {
    long kind = 0;
    float theta = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    if (args.size() != 5 || !parseInt(args[1], 0, pellora::kEggKindCount - 1, kind) ||
        !parseFloat(args[2], theta) || !parseFloat(args[3], x) || !parseFloat(args[4], y)) {
        out << "error: usage: shoot K THETA X Y (K 0-7; angle in radians, start point)\n";
        return;
    }
    // level, last and put print no events, so whatever they fired is discarded here and the line
    // printed below belongs to this shot alone.
    _events.clear();
    pellora::EggMatrixManager* rules = _game->rules();
    pellora::EggSprite* egg = pellora::EggSprite::create(static_cast<int>(kind));
    egg->setPosition(x, y);
    _game->board()->addChild(egg);
    egg->calculateMoveParameters(theta, 1.0f);

    Vec2 touched(pellora::EggMatrixManager::kNoContact, pellora::EggMatrixManager::kNoContact);
    // Nothing but the egg moves during the flight: each step looks up only the eggs near it,
    // which the scenarios' expected cells (those of the full scan) check.
    const pellora::EggMatrixManager::SteadyBoard steady(*rules);
    // The egg moves before it is tested, so its starting point is never checked for contact. The
    // step limit ends a flight that meets nothing, after at most 5000 × 15 = 75000 points.
    for (int step = 0; step < kMaxFlightSteps; ++step) {
        egg->move(_game->getBoardRect(), false);
        touched = rules->findCollisionEgg(egg);
        // A contact is reported when either coordinate differs from kNoContact; only both together
        // mean the egg is still flying.
        if (touched.x != pellora::EggMatrixManager::kNoContact ||
            touched.y != pellora::EggMatrixManager::kNoContact) {
            break;
        }
    }
    if (touched.x == pellora::EggMatrixManager::kNoContact &&
        touched.y == pellora::EggMatrixManager::kNoContact) {
        // Never placed: the egg leaves the board and there is no cell to report.
        egg->removeFromParent();
        out << "nohit\nnofree\n";
        printEvents(out);
        return;
    }
    out << "hit " << cellText(touched) << "\n";
    // The placement is a pure question, so asking it first names the cell the attach uses.
    const Vec2 stuck = rules->placeEggOnMatrix(egg, touched);
    if (stuck.x == pellora::EggMatrixManager::kNoFreeCell) {
        out << "nofree\n";
    } else {
        out << "stuck " << cellText(stuck) << "\n";
    }
    // The attach gets the touched cell, not stuck, and runs even after "nofree", so the rules
    // themselves handle a full neighbourhood and any events from that are printed too.
    rules->attachedEggIntoMatrix(egg, touched);
    printEvents(out);
}

void BoardLab::tick(const Args& args, std::ostream& out) {
    long count = 0;
    if (args.size() != 2 || !parseInt(args[1], 0, kMaxTicks, count)) {
        out << "error: usage: tick N (0 to " << kMaxTicks << ")\n";
        return;
    }
    _events.clear();
    for (long i = 0; i < count; ++i) {
        // The clock has to advance before the update. 31 ms is just over the model's 30 ms
        // interval, so each pass lets it work once; with the clock standing still, repeated
        // updates would do nothing.
        _runner.clock().advanceMicroseconds(kTickMicroseconds);
        _game->rules()->updateManager();
    }
    printEvents(out);
}

void BoardLab::board(std::ostream& out) {
    pellora::EggMatrixManager* rules = _game->rules();
    // The last row is included, matching the range put accepts: a maximum row of 12 prints 13
    // lines.
    for (int row = 0; row <= rules->getMaxRowDefault(); ++row) {
        out << row << ":";
        for (int column = 0; column < rules->getMaxColumnDefault(); ++column) {
            out << ' ' << _game->cellSymbol(column, row);
        }
        out << "\n";
    }
}

void BoardLab::state(std::ostream& out) {
    pellora::EggMatrixManager* rules = _game->rules();
    out << "eggs=" << rules->countEggs() << " counts=";
    for (int kind = 0; kind < pellora::kEggKindCount; ++kind) {
        // The comma goes before each count except the first, so the list has no trailing comma.
        out << (kind ? "," : "") << rules->getEggCount(kind);
    }
    out << " shots=" << rules->getShots() << " drops=" << rules->getCeilingDrops()
        << " frozen=" << (rules->isFrozen() ? 1 : 0) << "\n";
}

// With nothing recorded the line is a bare "events:", so a reader can count on it after each
// accepted shoot or tick. Clearing afterwards keeps an event from being printed twice.
void BoardLab::printEvents(std::ostream& out) {
    out << "events:";
    for (const std::string& event : _events.events()) {
        out << ' ' << event;
    }
    out << "\n";
    _events.clear();
}

} // namespace boardlab
