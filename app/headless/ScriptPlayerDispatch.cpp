// Running one script line: the command read (ScriptCommand.h), then played as input and frames
// or handed to its answer; a line that is no command answers with its error.
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/MainGame.h"
#include "app/headless/ScriptPlayer.h"
#include "engine/base/TextExcerpt.h"
#include "engine/director/Director.h"
#include "engine/math/Maths.h"
#include "engine/scene/NodeSearch.h"
#include "engine/scene/Scene.h"
#include "qv/QVDialog.h"
#include "qv/QVDialogManager.h"
#include "testing/GameRunner.h"

#include <cmath>
#include <ostream>

namespace pellora::headless {
namespace {

using engine::Vec2;

// Frames of the shoot command at most.
constexpr int kShotFrames = 600;

} // namespace

// The return value tells whether the script may go on, not whether the line worked: a line that
// cannot be read prints its error and still returns true.
bool ScriptPlayer::runLine(const std::string& line, std::ostream& out) {
    if (_stopped) {
        return false;
    }
    const ReadResult read = readCommand(line);
    if (read.empty) {
        return true;
    }
    if (!read.command) {
        out << "error: " << read.error << "\n";
        return true;
    }
    run(*read.command, out);
    // The check comes before the return value is read, so an end of the game found here already
    // counts for this line.
    checkEnded(out);
    return !_stopped;
}

// Input commands give their input and then run frames, so the game has reacted by the next line.
// The looking commands run no frame and show the state the previous command left.
void ScriptPlayer::run(const ScriptCommand& command, std::ostream& out) {
    using Kind = ScriptCommand::Kind;
    switch (command.kind) {
    case Kind::Frames:
        step(command.frames);
        break;
    case Kind::Wait: {
        // Whole frames until at least T seconds have passed (a hair of slack for rounding).
        const long frames = static_cast<long>(std::ceil(command.seconds * 60.0 - 1e-9));
        // Half a second gives 30 frames, and 0.51 s gives 31, as 30.6 is rounded up. Without the
        // slack, a product that came out a rounding error above 30 would cost an extra frame.
        step(frames);
        break;
    }
    case Kind::Touch: {
        const Vec2 at(command.x, command.y);
        switch (command.phase) {
        case ScriptCommand::Phase::Began:
            give(RecordedInput::Kind::TouchBegan, at);
            break;
        case ScriptCommand::Phase::Moved:
            give(RecordedInput::Kind::TouchMoved, at);
            break;
        case ScriptCommand::Phase::Ended:
            give(RecordedInput::Kind::TouchEnded, at);
            break;
        case ScriptCommand::Phase::Cancelled:
            give(RecordedInput::Kind::TouchCancelled, at);
            break;
        }
        // One frame follows each phase, so the moves of a drag reach the game in separate frames.
        step(1);
        break;
    }
    case Kind::Tap:
        give(RecordedInput::Kind::TouchBegan, Vec2(command.x, command.y));
        // The touch begins and ends in different frames. When the first frame stops the player,
        // the end is neither given nor recorded.
        if (step(1)) {
            give(RecordedInput::Kind::TouchEnded, Vec2(command.x, command.y));
            step(1);
        }
        break;
    case Kind::Hover:
        give(RecordedInput::Kind::Hover, Vec2(command.x, command.y));
        step(1);
        break;
    case Kind::Stick:
        give(RecordedInput::Kind::Stick, Vec2(command.x, command.y));
        step(1);
        break;
    case Kind::TapNode: {
        engine::Node* node = findVisible(command.name);
        if (!node) {
            out << "error: no visible node '" << engine::excerpt(command.name) << "'\n";
            break;
        }
        const engine::Size size = node->getContentSize();
        // The middle of the node is taken in its own coordinates, 50,20 for a node of 100 by 40,
        // and then converted to world space. It is worked out once before any frame runs, because
        // the tap may remove the node; the pointer is not used after that.
        const Vec2 centre = node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        give(RecordedInput::Kind::TouchBegan, centre);
        if (step(1)) {
            give(RecordedInput::Kind::TouchEnded, centre);
            step(1);
        }
        break;
    }
    case Kind::Key: {
        // The input is filled in by hand because the short form of give() carries only a position
        // and a touch id.
        RecordedInput input;
        input.kind = RecordedInput::Kind::Key;
        input.key = command.key;
        give(input);
        step(1);
    } break;
    case Kind::Aim:
        aim(command.theta, out);
        break;
    case Kind::Release:
        if (!_aimed) {
            out << "error: release without aim\n";
            break;
        }
        // Cleared so that a second release without a new aim answers with the error. The touch
        // ends at the stored point, wherever the egg is by now.
        _aimed = false;
        give(RecordedInput::Kind::TouchEnded, _aimPoint);
        step(1);
        break;
    case Kind::Shoot:
        shoot(command.theta, out);
        break;
    case Kind::State:
        state(out);
        break;
    case Kind::Board:
        board(out);
        break;
    case Kind::Arrow:
        arrow(out);
        break;
    case Kind::Events:
        events(out);
        break;
    case Kind::Sounds:
        sounds(out);
        break;
    case Kind::Services:
        services(out);
        break;
    case Kind::Stored:
        stored(command.name, out);
        break;
    // Unlike the input commands, a switch runs no frame: it is set at once and holds from the next
    // frame on.
    case Kind::Service: {
        RecordedInput input;
        input.kind = RecordedInput::Kind::Service;
        input.service = command.service;
        give(input);
        break;
    }
    case Kind::Dump:
        // The closing "end" line shows a reader where the dump stops.
        out << _runner->dumpScene() << "end\n";
        break;
    }
}

// Leaves the touch held down, for release or shoot() to end. False means there was no egg to aim
// from or the player stopped, and shoot() then gives up.
bool ScriptPlayer::aim(float theta, std::ostream& out) {
    MainGame* g = game();
    if (!g || !g->getCurrentEgg()) {
        out << "error: no current egg to aim from\n";
        return false;
    }
    // The point lies 100 units from the egg, with the cosine negated so that angles start on the
    // side of smaller x. For an egg at 320,100, angle 0 gives 220,100, a quarter turn 320,200 and
    // a half turn 420,100.
    _aimPoint = g->getCurrentEgg()->getWorldPosition() +
                Vec2(-engine::maths::cos(theta), engine::maths::sin(theta)) * 100.0f;
    _aimed = true;
    give(RecordedInput::Kind::TouchBegan, _aimPoint);
    if (!step(1)) {
        return false;
    }
    give(RecordedInput::Kind::TouchMoved, _aimPoint);
    return step(1);
}

void ScriptPlayer::shoot(float theta, std::ostream& out) {
    if (!aim(theta, out)) {
        return;
    }
    // The shot ends the touch itself, so a later release must not find an aim still open.
    _aimed = false;
    give(RecordedInput::Kind::TouchEnded, _aimPoint);
    if (!step(1)) {
        return;
    }
    // Waits until the shot has settled, for at most 600 frames, which is 10 seconds of game time.
    for (int frame = 0; frame < kShotFrames; ++frame) {
        // Fetched anew on each pass, because the frame just run may have closed the game scene.
        MainGame* g = game();
        if (!g) {
            return;
        }
        const EggSprite* current = g->getCurrentEgg();
        const bool resting = current && current->getParent() == g->getItemContainer() &&
                             current->getNumberOfRunningActions() == 0;
        // The wait is over when no egg is flying and the next one lies still in the item
        // container. Locked input ends it as well, since autoplay() takes that for a game won or
        // lost, where waiting for a next egg could use up all the frames.
        if (!g->getMovingEgg() && (resting || g->getInputLocked())) {
            return;
        }
        if (!step(1)) {
            return;
        }
    }
}

engine::Node* ScriptPlayer::findVisible(const std::string& name) const {
    const std::vector<qv::QVDialog*> dialogs = qv::QVDialogManager::getInstance()->getDialogs();
    // Goes through the dialogs from last to first, so a name found in a later dialog wins over the
    // same name in an earlier one. The scene is searched only when no dialog has it.
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it) {
        if (engine::Node* found = engine::findVisibleNamed(*it, name)) {
            return found;
        }
    }
    engine::Scene* running = engine::Director::getInstance().getRunningScene();
    return running ? engine::findVisibleNamed(running, name) : nullptr;
}

} // namespace pellora::headless
