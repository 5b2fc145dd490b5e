/*
 * Runs the game without a window from script lines, a replay, a bot or a plain frame count.
 * start() must come first, since it makes the runner and the fakes the other methods use. Input
 * then goes through give(), which records it and passes it on, and frames go through step(), which
 * feeds the replay, runs the frame, writes or compares the trace and checks the invariants.
 * _framesRun numbers inputs, trace lines and faults alike, and _stopped, once set, keeps further
 * frames from running.
 */
#include "app/headless/ScriptPlayer.h"

#include "Classes/board/EggKind.h"
#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/Dinosaur.h"
#include "Classes/gameplay/GameEvents.h"
#include "Classes/gameplay/MainGameEndless.h"
#include "Classes/gameplay/MainGameLevel.h"
#include "Classes/level/LevelManager.h"
#include "Classes/services/Audio.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/Context.h"
#include "Classes/shell/PluginUtils.h"
#include "Classes/shell/StoredData.h"
#include "app/headless/InputRecord.h"
#include "bot/BotGame.h"
#include "bot/BotPlayer.h"
#include "bot/PlayerInput.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/files/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "plugins/testing/RecordingPlugins.h"
#include "qv/QVDialog.h"
#include "qv/QVDialogManager.h"
#include "testing/GameInvariants.h"
#include "testing/GameRunner.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace pellora::headless {
namespace {

using engine::Vec2;
using platform_headless::AudioRecorder;

// Frames of the shoot command at most.
constexpr int kShotFrames = 600;

// Fixed at two decimals, so the output can be compared as text: 160 and 240.5 give
// "160.00,240.50".
std::string point(const Vec2& p) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f,%.2f", p.x, p.y);
    return text;
}

// A node's position is given in its parent's space, so the parent has to convert it; without a
// parent it is used as it is.
Vec2 worldOf(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// A missing egg is shown as a dash, which cannot be mistaken for egg type 0.
std::string kindText(const EggSprite* egg) {
    return egg ? std::to_string(egg->getEggType()) : "-";
}

// An empty tail matches nothing. Without that test, an id with no path would fit every sound.
bool endsWith(const std::string& text, const std::string& tail) {
    return !tail.empty() && text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The first visible node of that name below root (root included), depth first; hidden
// subtrees are skipped.
engine::Node* findVisibleBelow(engine::Node* root, const std::string& name) {
    if (!root->isVisible()) {
        return nullptr;
    }
    // The node itself is tested before its children, so an outer node wins over an inner one of
    // the same name.
    if (root->getName() == name) {
        return root;
    }
    for (engine::Node* child : root->getChildren()) {
        if (engine::Node* found = findVisibleBelow(child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

ScriptPlayer::ScriptPlayer(PlayerOptions options) : _options(std::move(options)) {}

// The order matters: the listeners capture this and are taken off while the dispatcher is still
// there. Then the director is reset, the context and the delegate are let go, and the pool is
// drained of what waited for release. The runner goes last, so all of this still happens with it
// in place.
ScriptPlayer::~ScriptPlayer() {
    for (engine::EventListenerCustom* listener : _listeners) {
        engine::Director::getInstance().getEventDispatcher()->removeEventListener(listener);
    }
    engine::Director::getInstance().reset();
    _context = nullptr;
    _delegate.reset();
    engine::AutoreleasePool::current().drain();
    _runner.reset();
}

// Starts in one of two ways: an empty mode launches the whole app through its delegate, any other
// mode puts a game scene up directly. Both end with one frame run, so _framesRun is normally 1
// when the first script line comes. False means that the game could not be set up; the reason has
// been printed.
bool ScriptPlayer::start(std::ostream& out) {
    platform_headless::HeadlessOptions options;
    options.framePixels = _options.framePixels;
    options.resourceRoot = PELLORA_RESOURCE_ROOT;
    options.randomSeed = _options.seed;
    _runner = std::make_unique<testing::GameRunner>(options);
    if (_options.checkInvariants) {
        _invariants = std::make_unique<testing::GameInvariants>();
    }
    if (!_options.dataFolder.empty()) {
        // Done before the level is set and before the game starts, so that both work with this
        // folder's store.
        engine::SettingsStore::getInstance().close();
        engine::SettingsStore::getInstance().open(_options.dataFolder);
    }
    // Must exist before the first input, as give() simply leaves out the recording while _record
    // is null. An empty mode is written as "launch", a word the record reader accepts.
    if (!_options.recordPath.empty()) {
        _record =
            std::make_unique<InputRecord>(_options.mode.empty() ? "launch" : _options.mode,
                                          _options.seed, _options.level, _options.framePixels);
    }
    _fakes = std::make_unique<plugins::RecordingPlugins>();
    PluginUtils::install(_fakes->set());
    // Level mode's level; Endless mode and the launch leave the stored one.
    const bool endless = _options.mode == "endless";
    if (!endless && _options.level > 0) {
        data::CurrentLevel.set(_options.level);
    }
    if (_options.mode.empty()) {
        _delegate = std::make_unique<AppDelegate>();
        if (!_runner->launch(*_delegate)) {
            out << "error: the game could not be launched\n";
            return false;
        }
        // Added only after the launch, so events raised during it do not appear in the list of
        // events.
        listenToGameEvents();
        // The service calls logged so far belong to the launch; services() begins with the lines
        // after them.
        _servicesSeen = _fakes->log->lines().size();
        // A replay's inputs for frame 0 are given in this step. With a frame limit of 0 it runs
        // nothing and only sets _stopped.
        step(1);
        return true;
    }
    _context = Context::create();
    PluginUtils::initialize();
    // Here the listeners come before the scene is made, so events raised while it is being built
    // are kept.
    listenToGameEvents();
    // Any mode other than "endless" gets the Level scene; the mode's spelling is not checked here.
    engine::Scene* scene = endless ? MainGame::Endless::scene() : MainGame::Level::scene();
    if (!scene) {
        out << "error: the " << (endless ? "Endless" : "Level") << " scene could not be made\n";
        return false;
    }
    engine::Director::getInstance().runWithScene(scene);
    // The services' start-up calls are not the script's.
    _servicesSeen = _fakes->log->lines().size();
    step(1);
    return true;
}

void ScriptPlayer::listenToGameEvents() {
    using namespace event;
    // The name is copied into the inner function, which therefore does not depend on the event
    // reference it was made from.
    auto record = [this](const qv::detail::QVEventBase& e) {
        return [this, name = e.getKey()] { _events.push_back(name); };
    };
    auto recordInt = [this](const qv::detail::QVEventBase& e) {
        return [this, name = e.getKey()](int value) {
            _events.push_back(name + "=" + std::to_string(value));
        };
    };
    // Kept so that the destructor can remove them. The shot, clear and fail events each have two
    // listeners, one for the event list and one for the tally. A fail that comes after a clear
    // does not count as lost.
    _listeners = {
        SHOOT_ITEM_TIME_EVENT.addListener(recordInt(SHOOT_ITEM_TIME_EVENT)),
        COMPRESSOR_DOWN_EVENT.addListener(recordInt(COMPRESSOR_DOWN_EVENT)),
        FINISH_SHOOTING_EVENT.addListener(record(FINISH_SHOOTING_EVENT)),
        LEVEL_CLEAR_EVENT.addListener(record(LEVEL_CLEAR_EVENT)),
        LEVEL_FAIL_EVENT.addListener(record(LEVEL_FAIL_EVENT)),
        SHOW_LEVEL_FAIL_SPR.addListener(record(SHOW_LEVEL_FAIL_SPR)),
        NewLevel.addListener(recordInt(NewLevel)),
        AddScore.addListener(recordInt(AddScore)),
        PushUp.addListener(record(PushUp)),
        SkipLevel.addListener(record(SkipLevel)),
        SHOOT_ITEM_TIME_EVENT.addListener([this](int) { countShot(); }),
        LEVEL_CLEAR_EVENT.addListener([this] { _tally.won = true; }),
        LEVEL_FAIL_EVENT.addListener([this] { _tally.lost = !_tally.won; }),
    };
}

// The one way in for input from scripts, the bot and replays. The frame written is the number of
// frames run so far: an input given after 12 frames is recorded as 12, and feedReplay() gives it
// again just before the 13th. The point and the touch id are used by the touch kinds only.
void ScriptPlayer::give(RecordedInput::Kind kind, const Vec2& at, int touchId) {
    using Kind = RecordedInput::Kind;
    const auto frame = static_cast<uint64_t>(_framesRun);
    switch (kind) {
    case Kind::TouchBegan:
        if (_record) {
            _record->touch(frame, "began", touchId, at);
        }
        _runner->touchBegan(at, touchId);
        break;
    case Kind::TouchMoved:
        if (_record) {
            _record->touch(frame, "moved", touchId, at);
        }
        _runner->touchMoved(at, touchId);
        break;
    case Kind::TouchEnded:
        if (_record) {
            _record->touch(frame, "ended", touchId, at);
        }
        _runner->touchEnded(at, touchId);
        break;
    case Kind::TouchCancelled:
        if (_record) {
            _record->touch(frame, "cancelled", touchId, at);
        }
        _runner->touchCancelled(at, touchId);
        break;
    // The two keys differ only in the flag recorded and the code passed on; the game gets the
    // release of the key.
    case Kind::KeyBack:
    case Kind::KeyMenu:
        if (_record) {
            _record->key(frame, kind == Kind::KeyBack);
        }
        _runner->keyReleased(kind == Kind::KeyBack ? engine::EventKeyboard::KeyCode::KEY_BACK
                                                   : engine::EventKeyboard::KeyCode::KEY_MENU);
        break;
    case Kind::Background:
    case Kind::Foreground:
        if (_record) {
            _record->background(frame, kind == Kind::Background);
        }
        if (kind == Kind::Background) {
            _runner->enterBackground();
        } else {
            _runner->enterForeground();
        }
        break;
    }
}

// Gives every input that is due and not given yet. With 40 frames run and inputs at 38, 40 and 41,
// the first two go out and the third waits. _replayNext only moves forward, so no input is given
// twice, but the inputs must be in the order of their frames.
void ScriptPlayer::feedReplay() {
    if (!_options.replay) {
        return;
    }
    const std::vector<RecordedInput>& inputs = _options.replay->inputs;
    for (; _replayNext < inputs.size() && inputs[_replayNext].frame <= _framesRun; ++_replayNext) {
        const RecordedInput& input = inputs[_replayNext];
        give(input.kind, Vec2(input.x, input.y), input.touchId);
    }
}

// Called after the frame counter has gone up, so the first frame is number 1 in the trace. The
// state text is built only when a trace is written or compared.
void ScriptPlayer::traceFrame() {
    if (!_options.trace && !_options.expectedTrace) {
        return;
    }
    const std::string state = gameStateText();
    if (_options.trace) {
        *_options.trace << formatTraceLine(_framesRun, state);
    }
    // Frames are compared by hash; the stored text is only needed to show the difference. A frame
    // the trace lacks counts as a difference too.
    if (_options.expectedTrace) {
        const auto& frames = _options.expectedTrace->frames;
        const auto expected = frames.find(_framesRun);
        if (expected == frames.end()) {
            differ(_framesRun, "(the trace has no frame " + std::to_string(_framesRun) + ")",
                   state);
        } else if (expected->second.hash != stateHash(state)) {
            differ(_framesRun, expected->second.state, state);
        }
    }
}

// Setting _differingFrame to 0 or more is also the signal on which step() stops, so the first
// difference met while stepping is the one kept.
void ScriptPlayer::differ(long frame, const std::string& expected, const std::string& actual) {
    _differingFrame = frame;
    _expectedState = expected;
    _differingState = actual;
}

// At each shot, after its group and its drops have gone into the rules' leaving lists: the
// entries not there at the last shot are this shot's.
void ScriptPlayer::countShot() {
    // Counted even when no game board is there to count eggs from.
    ++_tally.shots;
    MainGame* g = game();
    EggMatrixManager* rules = g ? g->getMatrixManager() : nullptr;
    if (!rules) {
        return;
    }
    // These hold references, not bare pointers: an egg in the list stays alive, so a new egg
    // cannot turn up at its address and be taken for one already seen.
    std::vector<engine::RefPtr<EggSprite>> now;
    const auto tally = [&](const std::vector<engine::RefPtr<EggSprite>>& list, int& count) {
        for (const engine::RefPtr<EggSprite>& egg : list) {
            if (!egg) {
                continue;
            }
            bool seen = false;
            for (const engine::RefPtr<EggSprite>& old : _leavingSeen) {
                seen = seen || old == egg;
            }
            // With A and B seen at the last shot and B, C and D in the list now, the count goes up
            // by 2.
            count += seen ? 0 : 1;
            now.push_back(egg);
        }
    };
    tally(rules->getJumpingEggs(), _tally.eggsCleared);
    tally(rules->getFallingEggs(), _tally.eggsDropped);
    // The whole list is replaced, which lets go of eggs that are no longer leaving.
    _leavingSeen = std::move(now);
}

// Lets the bot play until the game is decided, ends or stops, or the frame limit is reached.
void ScriptPlayer::autoplay(std::ostream& out) {
    // The bot's touches go through give(), its frames through step().
    class Input : public bot::PlayerInput {
    public:
        // Holds only a reference to the player, so the bot's input is recorded and its frames are
        // checked just like those of a script.
        explicit Input(ScriptPlayer& player) : _player(player) {}
        void touchBegan(const Vec2& p) override {
            _player.give(RecordedInput::Kind::TouchBegan, p);
        }
        void touchMoved(const Vec2& p) override {
            _player.give(RecordedInput::Kind::TouchMoved, p);
        }
        void touchEnded(const Vec2& p) override {
            _player.give(RecordedInput::Kind::TouchEnded, p);
        }
        bool step() override { return _player.step(1); }
        uint64_t frame() const override { return static_cast<uint64_t>(_player._framesRun); }

    private:
        ScriptPlayer& _player;
    };
    Input input(*this);
    bot::BotPlayer player(input);
    // A negative limit means that none was given; the bot's own maximum then keeps a game that
    // never ends from running for ever.
    const long limit =
        _options.frameLimit >= 0 ? _options.frameLimit : static_cast<long>(bot::kMaxGameFrames);
    while (!_stopped && _framesRun < limit && !engine::Director::getInstance().isEnded()) {
        MainGame* g = game();
        // All three must hold before the board may be read: a game exists, it has its rules, and
        // its layout is loaded. Without the last, a level not yet filled could have no eggs and
        // look won.
        const bool playing = g && g->getMatrixManager() && g->isLayoutLoaded();
        if (playing && (g->getInputLocked() ||
                        (g->getModeType() == 0 && g->getMatrixManager()->countEggs() == 0))) {
            break; // won or lost
        }
        // Before a game scene is up (the launch, a menu) the frames just run.
        if (!(playing ? player.step() : step(1))) {
            // Reached when step() or the bot cannot go on, for instance at a broken invariant or
            // after the game has quit.
            break;
        }
    }
    checkEnded(out);
}

// Needs _options.replay to be set, as it is read here without a test.
void ScriptPlayer::replay(std::ostream& out) {
    const long end = _options.replay->endFrame;
    if (end > _framesRun) {
        // The frame run by start() is already counted, so an end at 500 with 1 frame run leaves
        // 499.
        step(end - _framesRun);
    }
    feedReplay(); // inputs at the end frame itself, as the recorded run gave them
    // A replay that ran to its end and stopped for nothing else must have met all of the trace.
    if (_options.expectedTrace && !_stopped) {
        const auto& frames = _options.expectedTrace->frames;
        // Finds the first trace frame after the last one run: a replay that ends at 500 against a
        // trace that goes on to 501 is a difference. A game that quits early is caught here too,
        // because step() then returns false without setting _stopped.
        const auto beyond = frames.upper_bound(_framesRun);
        if (beyond != frames.end()) {
            differ(beyond->first, beyond->second.state,
                   "(the replay ended at frame " + std::to_string(_framesRun) + ")");
        }
    }
    checkEnded(out);
}

// With no record wanted there is nothing to fail, so the answer is true; otherwise it tells
// whether the file could be saved.
bool ScriptPlayer::finishRecord() {
    if (!_record) {
        return true;
    }
    _record->end(static_cast<uint64_t>(_framesRun));
    return _record->save(_options.recordPath);
}

// Writes the run as one line of JSON. The mode comes from the game that is up now, and from the
// options only when there is none, so a launch that has reached a level reports "level".
void ScriptPlayer::summary(std::ostream& out) const {
    MainGame* g = game();
    const auto* endless = dynamic_cast<const MainGame::Endless*>(g);
    const std::string mode = g ? (g->getModeType() == 0 ? "level" : "endless")
                               : (_options.mode.empty() ? "launch" : _options.mode);
    // The level index is asked for only outside Endless mode; otherwise the level from the options
    // is shown.
    const int level = g && g->getLevelManager() && !endless ? g->getLevelManager()->getLevelIndex()
                                                            : _options.level;
    out << "{\"mode\":\"" << mode << "\",\"level\":" << level << ",\"seed\":" << _options.seed
        << ",\"frames\":" << _framesRun << ",\"shots\":" << _tally.shots
        << ",\"eggsCleared\":" << _tally.eggsCleared << ",\"eggsDropped\":" << _tally.eggsDropped
        << ",\"result\":\""
        << (_tally.won    ? "won"
            : _tally.lost ? "lost"
                          : "running")
        << "\",\"score\":" << (endless ? endless->getScore() : 0) << "}\n";
}

// Asked afresh on each use and not kept, because stepping can bring a game up or take it away;
// callers have to expect null.
MainGame* ScriptPlayer::game() const {
    return MainGame::getInstance();
}

// False tells the caller to do nothing more: the player has stopped, or the game has quit. Inputs
// must come before the frame and the checks after it, because a replay has to meet each frame with
// the same input as the recorded run. Asking for 0 frames returns true, even when stopped.
bool ScriptPlayer::step(long frames) {
    for (long i = 0; i < frames; ++i) {
        // Tested before the frame, so a limit of 100 lets exactly 100 frames run and the next
        // request sets _stopped.
        if (_stopped || (_options.frameLimit >= 0 && _framesRun >= _options.frameLimit)) {
            _stopped = true;
            return false;
        }
        feedReplay();
        _runner->step();
        ++_framesRun;
        traceFrame();
        // A trace difference ends the step before the invariants are checked, so that frame
        // reports the difference alone.
        if (_differingFrame >= 0) {
            _stopped = true;
            return false;
        }
        if (_invariants) {
            _invariantFaults = _invariants->checkFrame();
            if (!_invariantFaults.empty()) {
                _faultFrame = _framesRun;
                _stopped = true;
                return false;
            }
        }
        // A game that has quit does not set _stopped here; that is left to checkEnded(), which has
        // the stream to report it on.
        if (engine::Director::getInstance().isEnded()) {
            return false;
        }
    }
    return true;
}

// Runs the frames still missing up to the limit. With no limit, or one already reached, no frame
// is run.
void ScriptPlayer::runOut(std::ostream& out) {
    if (_options.frameLimit > _framesRun) {
        step(_options.frameLimit - _framesRun);
    }
    checkEnded(out);
}

// Setting _stopped along with the message makes sure "ended" is printed once at most, and not at
// all after a stop for another reason.
void ScriptPlayer::checkEnded(std::ostream& out) {
    if (!_stopped && engine::Director::getInstance().isEnded()) {
        out << "ended\n";
        _stopped = true;
    }
}

// Returns whether another line may follow. A line that cannot be read prints its error and returns
// true, so one mistake does not end the script.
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
    checkEnded(out);
    return !_stopped;
}

// The results of step() can be dropped in most cases here, since runLine() looks at _stopped
// afterwards.
void ScriptPlayer::run(const ScriptCommand& command, std::ostream& out) {
    using Kind = ScriptCommand::Kind;
    switch (command.kind) {
    case Kind::Frames:
        step(command.frames);
        break;
    // A wait of 0.51 seconds is 30.6 frames and runs 31; a wait of 0 runs none.
    case Kind::Wait: {
        // Whole frames until at least T seconds have passed (a hair of slack for rounding).
        const long frames = static_cast<long>(std::ceil(command.seconds * 60.0 - 1e-9));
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
        // One frame follows the touch, so that the game has handled it before the next line is
        // read.
        step(1);
        break;
    }
    // Begin and end get a frame each, so a tap takes two. If the first frame stops the player or
    // ends the game, the touch is never ended.
    case Kind::Tap:
        give(RecordedInput::Kind::TouchBegan, Vec2(command.x, command.y));
        if (step(1)) {
            give(RecordedInput::Kind::TouchEnded, Vec2(command.x, command.y));
            step(1);
        }
        break;
    case Kind::TapNode: {
        engine::Node* node = findVisible(command.name);
        if (!node) {
            out << "error: no visible node '" << command.name << "'\n";
            break;
        }
        const engine::Size size = node->getContentSize();
        // The middle of the node's content, converted by the node itself, so its own position and
        // scale are taken into account. The touch goes to this point and not to the node: whatever
        // takes touches there receives it.
        const Vec2 centre = node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        give(RecordedInput::Kind::TouchBegan, centre);
        if (step(1)) {
            give(RecordedInput::Kind::TouchEnded, centre);
            step(1);
        }
        break;
    }
    case Kind::Key:
        give(command.backKey ? RecordedInput::Kind::KeyBack : RecordedInput::Kind::KeyMenu);
        step(1);
        break;
    case Kind::Aim:
        aim(command.theta, out);
        break;
    case Kind::Release:
        // Only aim sets _aimed, and both release and shoot clear it, so each aim can be released
        // once.
        if (!_aimed) {
            out << "error: release without aim\n";
            break;
        }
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
    case Kind::Dump:
        // The closing "end" shows a program reading the output where a dump of unknown length
        // stops.
        out << _runner->dumpScene() << "end\n";
        break;
    }
}

// Puts a finger down and holds it, leaving _aimPoint for the touch that ends the shot. It takes
// two frames, one for the begin and one for the move at the same point. False means that there is
// no egg to aim from or that the player cannot go on.
bool ScriptPlayer::aim(float theta, std::ostream& out) {
    MainGame* g = game();
    if (!g || !g->getCurrentEgg()) {
        out << "error: no current egg to aim from\n";
        return false;
    }
    // The point lies 100 units from the current egg. The minus makes angle 0 point to negative x,
    // and the angle grows towards positive y: from an egg at 160,80 an angle of pi/2 gives about
    // 160,180.
    _aimPoint = worldOf(g->getCurrentEgg()) + Vec2(-std::cos(theta), std::sin(theta)) * 100.0f;
    _aimed = true;
    give(RecordedInput::Kind::TouchBegan, _aimPoint);
    if (!step(1)) {
        return false;
    }
    give(RecordedInput::Kind::TouchMoved, _aimPoint);
    return step(1);
}

// Aims, lets go and then waits for the shot to settle, so that the next script line meets a board
// at rest.
void ScriptPlayer::shoot(float theta, std::ostream& out) {
    if (!aim(theta, out)) {
        return;
    }
    _aimed = false;
    give(RecordedInput::Kind::TouchEnded, _aimPoint);
    if (!step(1)) {
        return;
    }
    // Gives up quietly after kShotFrames, ten seconds of game time at 60 frames a second, so a
    // shot that never settles cannot hang the script.
    for (int frame = 0; frame < kShotFrames; ++frame) {
        // Fetched again for each frame, as the game can go away while the shot is running.
        MainGame* g = game();
        if (!g) {
            return;
        }
        const EggSprite* current = g->getCurrentEgg();
        // The next egg is ready when it sits in the item container and no action is moving it any
        // more.
        const bool resting = current && current->getParent() == g->getItemContainer() &&
                             current->getNumberOfRunningActions() == 0;
        // Locked input also ends the wait: once the game is decided, a new egg may never come to
        // rest.
        if (!g->getMovingEgg() && (resting || g->getInputLocked())) {
            return;
        }
        if (!step(1)) {
            return;
        }
    }
}

// Prints one line with the same fields in the same order whether or not a game is up, so that a
// reader can rely on them. Without a game they hold dashes and zeros.
void ScriptPlayer::state(std::ostream& out) const {
    engine::Scene* running = engine::Director::getInstance().getRunningScene();
    const char* sceneName = "none";
    if (running && !running->getChildren().empty()) {
        sceneName = running->getChildren().front()->getClassName();
    }
    qv::QVDialog* dialog = qv::QVDialogManager::getInstance()->getCurrentDialog();
    MainGame* g = game();
    EggMatrixManager* rules = g ? g->getMatrixManager() : nullptr;
    out << "scene=" << sceneName;
    if (!g || !rules) {
        out << " mode=- level=0 shots=0 drops=0 current=- thrower=- flying=0 aiming=0 locked=0"
               " eggs=0 counts=0,0,0,0,0,0,0,0 score=0";
    } else {
        out << " mode=" << (g->getModeType() == 0 ? "level" : "endless")
            << " level=" << (g->getLevelManager() ? g->getLevelManager()->getLevelIndex() : 0)
            << " shots=" << rules->getShots() << " drops=" << rules->getCeilingDrops()
            << " current=" << kindText(g->getCurrentEgg())
            << " thrower=" << kindText(g->getThrower() ? g->getThrower()->getItem() : nullptr)
            << " flying=" << (g->getMovingEgg() ? 1 : 0) << " aiming=" << (g->getAiming() ? 1 : 0)
            << " locked=" << (g->getInputLocked() ? 1 : 0) << " eggs=" << rules->countEggs()
            << " counts=";
        for (int kind = 0; kind < kEggKindCount; ++kind) {
            out << (kind ? "," : "") << rules->getEggCount(kind);
        }
        const auto* endless = dynamic_cast<const MainGame::Endless*>(g);
        out << " score=" << (endless ? endless->getScore() : 0);
    }
    out << " dialog=" << (dialog ? dialog->getClassName() : "none") << "\n";
}

// Prints one line for each row, in which a dot is an empty cell, a digit the egg's type and an
// underscore a place that does not exist. The last row is included, the column count is not.
void ScriptPlayer::board(std::ostream& out) const {
    MainGame* g = game();
    EggMatrixManager* rules = g ? g->getMatrixManager() : nullptr;
    if (!rules) {
        out << "error: no game board\n";
        return;
    }
    for (int row = 0; row <= rules->getMaxRowDefault(); ++row) {
        out << row << ":";
        for (int column = 0; column < rules->getMaxColumnDefault(); ++column) {
            char symbol = '.';
            // Every second row lacks its first cell. Which ones depends on getLastRowIndex(): at 0
            // they are the odd rows, at 1 the even ones.
            if (column == 0 && (row + g->getLastRowIndex()) % 2 == 1) {
                symbol = '_';
            } else if (EggSprite* egg = g->getEggAt(column, row)) {
                symbol = static_cast<char>('0' + egg->getEggType());
            }
            out << ' ' << symbol;
        }
        out << "\n";
    }
}

// Without dots both ends are shown as dashes, since front() and back() must not be called on an
// empty list.
void ScriptPlayer::arrow(std::ostream& out) const {
    MainGame* g = game();
    if (!g || !g->getArrow() || !g->getArrowDots()) {
        out << "error: no aiming arrow\n";
        return;
    }
    const auto& dots = g->getArrowDots()->getChildren();
    char rotation[32];
    std::snprintf(rotation, sizeof rotation, "%.2f", g->getArrow()->getRotation());
    out << "rotation=" << rotation << " dots=" << dots.size()
        << " first=" << (dots.empty() ? "-" : point(worldOf(dots.front())))
        << " last=" << (dots.empty() ? "-" : point(worldOf(dots.back())))
        << " egg=" << (g->getCurrentEgg() ? point(worldOf(g->getCurrentEgg())) : "-") << "\n";
}

// Reading empties the list, so each event is shown once, by the first events command after it.
void ScriptPlayer::events(std::ostream& out) {
    out << "events:";
    for (const std::string& e : _events) {
        out << " " << e;
    }
    out << "\n";
    _events.clear();
}

// Prints the calls since the last sounds command. The recorder's list is left alone and only
// _soundsSeen moves on.
void ScriptPlayer::sounds(std::ostream& out) {
    const auto& records = _runner->audio().records();
    out << "sounds:";
    for (; _soundsSeen < records.size(); ++_soundsSeen) {
        const AudioRecorder::Record& record = records[_soundsSeen];
        switch (record.call) {
        case AudioRecorder::Call::PlayEffect:
            // Ids are tried from 0 up to Click, and the first whose path ends the recorded one is
            // printed. An effect that fits none prints nothing.
            for (int id = 0; id <= static_cast<int>(SoundId::Click); ++id) {
                if (endsWith(record.path, Audio::getFilePathForSoundId(static_cast<SoundId>(id)))) {
                    out << " effect=" << id;
                    break;
                }
            }
            break;
        // Music other than the background piece is printed with the number of MusicId::None.
        case AudioRecorder::Call::PlayMusic:
            out << " music="
                << (endsWith(record.path, Audio::getFilePathForMusicId(MusicId::Background))
                        ? static_cast<int>(MusicId::Background)
                        : static_cast<int>(MusicId::None));
            break;
        case AudioRecorder::Call::PauseMusic:
            out << " music=pause";
            break;
        case AudioRecorder::Call::ResumeMusic:
            out << " music=resume";
            break;
        case AudioRecorder::Call::StopMusic:
            out << " music=stop";
            break;
        // Preloading makes no sound, so it is passed over without output but still counts as seen.
        case AudioRecorder::Call::PreloadEffect:
        case AudioRecorder::Call::PreloadMusic:
            break;
        }
    }
    out << "\n";
}

// Works like sounds(), with its own place in the log, which start() has moved past the calls made
// at start-up.
void ScriptPlayer::services(std::ostream& out) {
    const auto& lines = _fakes->log->lines();
    out << "services:";
    for (; _servicesSeen < lines.size(); ++_servicesSeen) {
        out << " " << lines[_servicesSeen];
    }
    out << "\n";
}

// A key that is not stored prints an empty value, just like one stored as an empty string.
void ScriptPlayer::stored(const std::string& key, std::ostream& out) const {
    out << key << "=" << engine::SettingsStore::getInstance().getStringForKey(key, "") << "\n";
}

// Dialogs are searched before the scene, the last in the list first, so a button in a dialog wins
// over one of the same name behind it.
engine::Node* ScriptPlayer::findVisible(const std::string& name) const {
    const std::vector<qv::QVDialog*> dialogs = qv::QVDialogManager::getInstance()->getDialogs();
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it) {
        if (engine::Node* found = findVisibleBelow(*it, name)) {
            return found;
        }
    }
    engine::Scene* running = engine::Director::getInstance().getRunningScene();
    return running ? findVisibleBelow(running, name) : nullptr;
}

} // namespace pellora::headless
