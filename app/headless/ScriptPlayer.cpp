// The player's life: it opens the scene the options ask for, runs frames (each fed by the replay,
// traced and checked), and tallies what the run came to for the summary. Commands, input,
// replay, trace, invariants, autoplay and answers live in the ScriptPlayer*.cpp files beside it.
#include "app/headless/ScriptPlayer.h"

#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/MainGameEndless.h"
#include "Classes/gameplay/MainGameLevel.h"
#include "Classes/level/LevelManager.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/Context.h"
#include "Classes/shell/GameEvents.h"
#include "Classes/shell/PluginUtils.h"
#include "Classes/shell/StoredData.h"
#include "app/headless/InputRecord.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/files/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "plugins/testing/RecordingPlugins.h"
#include "testing/GameInvariants.h"
#include "testing/GameRunner.h"

#include <ostream>

namespace pellora::headless {

// Only keeps the options; the runner, the plugins and the scene are made in start().
ScriptPlayer::ScriptPlayer(PlayerOptions options) : _options(std::move(options)) {}

// The listeners go first because their callbacks hold this and would otherwise call into a
// destroyed player. The runner, which start() makes first, goes last, so the director, the
// delegate and the pool are cleared while it still exists.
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

// Sets up the runner, the data folder, the plugins and the stored level before any game code
// starts, then either launches the whole game or opens one scene directly. Both ways run the first
// frame here, and that frame counts toward the frame limit.
bool ScriptPlayer::start(std::ostream& out) {
    platform_headless::HeadlessOptions options;
    options.framePixels = _options.framePixels;
    options.resourceRoot =
        _options.resourceRoot.empty() ? PELLORA_RESOURCE_ROOT : _options.resourceRoot;
    options.randomSeed = _options.seed;
    _runner = std::make_unique<testing::GameRunner>(options);
    if (_options.checkInvariants) {
        _invariants = std::make_unique<testing::GameInvariants>();
    }
    if (!_options.dataFolder.empty()) {
        // Done before the launch or the scene, so the game starts with the chosen folder's data.
        engine::SettingsStore::getInstance().close();
        engine::SettingsStore::getInstance().open(_options.dataFolder);
    }
    if (!_options.recordPath.empty()) {
        // An empty mode is written as "launch", the reverse of what loadRecord does when it reads
        // a record back.
        _record =
            std::make_unique<InputRecord>(_options.mode.empty() ? "launch" : _options.mode,
                                          _options.seed, _options.level, _options.framePixels);
    }
    _fakes = std::make_unique<plugins::RecordingPlugins>();
    PluginUtils::install(_fakes->set());
    // Level mode's level; Endless mode and the launch leave the stored one.
    const bool endless = _options.mode == "endless";
    // A level of 0 leaves the stored level alone.
    if (!endless && _options.level > 0) {
        data::CurrentLevel.set(_options.level);
    }
    if (_options.mode.empty()) {
        _delegate = std::make_unique<AppDelegate>();
        if (!_runner->launch(*_delegate)) {
            out << "error: the game could not be launched\n";
            return false;
        }
        // Listening starts after the launch, so events sent during it are not listed. The direct
        // scene below is made after the listeners, so its events are.
        listenToGameEvents();
        _servicesSeen = _fakes->log->lines().size();
        step(1);
        return true;
    }
    // With no delegate on this path, start() makes the context and initializes the plugins itself,
    // before the scene is created.
    _context = Context::create();
    PluginUtils::initialize();
    listenToGameEvents();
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
    // The name is copied when the listener is made, so the callback does not depend on the event
    // reference. With a value, an event of key K sent with 30 is listed as "K=30".
    auto record = [this](const qv::detail::QVEventBase& e) {
        return [this, name = e.getKey()] { _events.push_back(name); };
    };
    auto recordInt = [this](const qv::detail::QVEventBase& e) {
        return [this, name = e.getKey()](int value) {
            _events.push_back(name + "=" + std::to_string(value));
        };
    };
    // The pointers are kept for the destructor to remove. A shot has two listeners, one for the
    // event list and one for the tally. A fail after a clear does not count as lost, and a clear
    // after a fail still wins because summary() tests won first.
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

// At each shot, after its group and its drops have gone into the rules' leaving lists: the
// entries not there at the last shot are this shot's.
void ScriptPlayer::countShot() {
    // Counted before the board is looked up, so a shot counts even when there is no board to
    // compare.
    ++_tally.shots;
    MainGame* g = game();
    EggMatrixManager* rules = g ? g->getMatrixManager() : nullptr;
    if (!rules) {
        return;
    }
    // Becomes the list for the next shot to compare with. If A and B were there at the last shot
    // and A, B, C and D are there now, two are added. Holding RefPtrs keeps remembered eggs alive,
    // so a new egg cannot take an old one's address and pass for seen.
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
            count += seen ? 0 : 1;
            now.push_back(egg);
        }
    };
    tally(rules->getJumpingEggs(), _tally.eggsCleared);
    tally(rules->getFallingEggs(), _tally.eggsDropped);
    // Replaced only after both lists are compared; replacing it between them would forget the last
    // shot's falling eggs and count them again.
    _leavingSeen = std::move(now);
}

void ScriptPlayer::summary(std::ostream& out) const {
    MainGame* g = game();
    // Null without a game or in level mode, in which case the score is printed as 0.
    const auto* endless = dynamic_cast<const MainGame::Endless*>(g);
    const std::string mode = g ? (g->getModeType() == 0 ? "level" : "endless")
                               : (_options.mode.empty() ? "launch" : _options.mode);
    // Level mode reports the level the game has reached; Endless, or no game at all, reports the
    // level from the options.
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

// Asked afresh on each call and not stored; callers must expect null.
MainGame* ScriptPlayer::game() const {
    return MainGame::getInstance();
}

// Returns false when the run is over, which can be before the requested frames are done.
bool ScriptPlayer::step(long frames) {
    for (long i = 0; i < frames; ++i) {
        // Tested before each frame: with a limit of 100 and 98 frames run, step(5) runs two more,
        // then marks the run stopped and returns false.
        if (_stopped || (_options.frameLimit >= 0 && _framesRun >= _options.frameLimit)) {
            _stopped = true;
            return false;
        }
        // The replay is fed before the runner steps, so its inputs act in the frame about to run;
        // the trace and the invariants look at the state after it.
        feedReplay();
        endShownVideos();
        _runner->step();
        ++_framesRun;
        traceFrame();
        if (_differingFrame >= 0) {
            _stopped = true;
            return false;
        }
        if (brokeInvariants()) {
            _stopped = true;
            return false;
        }
        // _stopped is left unset here so that checkEnded can still report the end.
        if (engine::Director::getInstance().isEnded()) {
            return false;
        }
    }
    return true;
}

void ScriptPlayer::runOut(std::ostream& out) {
    // Without a limit the value is negative and no frame is run. With a limit of 100 and 40 frames
    // run, it asks for 60.
    if (_options.frameLimit > _framesRun) {
        step(_options.frameLimit - _framesRun);
    }
    checkEnded(out);
}

void ScriptPlayer::checkEnded(std::ostream& out) {
    // Setting _stopped keeps "ended" to a single line, and a run stopped for another reason does
    // not print it.
    if (!_stopped && engine::Director::getInstance().isEnded()) {
        out << "ended\n";
        _stopped = true;
    }
}

} // namespace pellora::headless
