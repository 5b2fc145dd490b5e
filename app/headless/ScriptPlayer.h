// pellora-headless's player: the real game on the game runner (manual clock, frames of exactly
// 1/60 s, recording audio and service fakes), driven by script commands (ScriptCommand.h),
// one answer per command that answers. Testers and level designers reproduce what a player
// saw with it; other tools parse its answers, so their form stays as it is.
//
// One class, its members defined by concern: ScriptPlayer.cpp (start, frames, tally),
// ScriptPlayerDispatch.cpp (a script line run), ScriptPlayerInput.cpp (input and its record),
// ScriptPlayerReplay.cpp, ScriptPlayerTrace.cpp, ScriptPlayerInvariants.cpp,
// ScriptPlayerAutoplay.cpp, ScriptPlayerServices.cpp (the service fakes' switches) and
// ScriptPlayerAnswers.cpp (what the looking commands print).
#pragma once

#include "app/headless/GameStateTrace.h"
#include "app/headless/RecordFile.h"
#include "app/headless/ScriptCommand.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class EventListenerCustom;
class Node;
} // namespace engine

namespace plugins {
struct RecordingPlugins;
}

namespace pellora {
class AppDelegate;
class Context;
class EggSprite;
class MainGame;
namespace testing {
class GameInvariants;
class GameRunner;
} // namespace testing
} // namespace pellora

namespace pellora::headless {

class InputRecord;

struct PlayerOptions {
    engine::Size framePixels{640.0f, 960.0f};
    // Stop after this many frames, whatever the script still holds; negative for no limit.
    long frameLimit = -1;
    // "level" or "endless"; empty: the game as it starts (the launch: the splash screen, then
    // the main menu or, in the egg edition, the Level game).
    std::string mode;
    // Level mode's level; 0 for the stored current level.
    int level = 0;
    // The game's resource root; empty for the build tree's.
    std::string resourceRoot;
    // The folder of the settings store; empty for a fresh temporary one.
    std::string dataFolder;
    uint32_t seed = 1;
    // Every input is recorded (InputRecord.h) and the record written to this file at the end,
    // when set.
    std::string recordPath;
    // Inputs to feed at their frames instead of a script's (a replay), when set.
    const RecordFile* replay = nullptr;
    // One trace line per frame (GameStateTrace.h) is written here, when set.
    std::ostream* trace = nullptr;
    // The frames' states to expect (a trace read back); the run stops at the first frame
    // whose state differs or that the trace lacks, and a replay that ends before the trace
    // does differs at the trace's next frame.
    const TraceReadResult* expectedTrace = nullptr;
    // The game's invariants (testing/GameInvariants.h) are checked after every frame; the run
    // stops at the first frame that breaks one.
    bool checkInvariants = false;
};

// What a run came to, for --summary.
struct RunTally {
    int shots = 0;
    int eggsCleared = 0;
    int eggsDropped = 0;
    bool won = false;
    bool lost = false;
};

class ScriptPlayer {
public:
    explicit ScriptPlayer(PlayerOptions options);
    ~ScriptPlayer();
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    // Opens the scene the options ask for and runs its first frame; false (with an "error:"
    // line) when it cannot.
    bool start(std::ostream& out);
    // Runs one script line and prints its answer; false once the player has stopped (the
    // game ended itself, or the frame limit was reached).
    bool runLine(const std::string& line, std::ostream& out);
    // Without a script: the frames up to the frame limit.
    void runOut(std::ostream& out);
    // The bot plays the game scene until the game ends or the frame limit (at most 10 minutes
    // of game time without one); the inputs are recorded and traced like a script's.
    void autoplay(std::ostream& out);
    // Feeds the replay's inputs at their frames up to its end frame (or the frame limit).
    void replay(std::ostream& out);
    // Ends the record with the frame the run stopped at and writes it; false with the reason
    // when it cannot be written (true without a record).
    bool finishRecord(std::string& error);
    // The summary as one JSON object on one line.
    void summary(std::ostream& out) const;
    bool stopped() const { return _stopped; }
    // The first frame whose state differed from the expected trace, or -1.
    long differingFrame() const { return _differingFrame; }
    // With checkInvariants: what the first failing frame broke (empty while all held), and
    // that frame's number.
    const std::vector<std::string>& invariantFaults() const { return _invariantFaults; }
    long faultFrame() const { return _faultFrame; }
    const std::string& differingState() const { return _differingState; }
    // The expected trace's state for that frame, or what it lacks.
    const std::string& expectedState() const { return _expectedState; }

private:
    // Runs frames; false when the frame limit stopped them.
    bool step(long frames);
    void run(const ScriptCommand& command, std::ostream& out);
    bool aim(float theta, std::ostream& out);
    void shoot(float theta, std::ostream& out);
    void state(std::ostream& out) const;
    void board(std::ostream& out) const;
    void arrow(std::ostream& out) const;
    void events(std::ostream& out);
    void sounds(std::ostream& out);
    void services(std::ostream& out);
    void stored(const std::string& key, std::ostream& out) const;
    engine::Node* findVisible(const std::string& name) const;
    MainGame* game() const;
    void listenToGameEvents();
    // After every command: the game ended itself.
    void checkEnded(std::ostream& out);
    // Gives one input to the runner now, and writes it to the record.
    void give(RecordedInput::Kind kind, const engine::Vec2& at = engine::Vec2(), int touchId = 0);
    void give(const RecordedInput& input);
    // Sets a switch of the service fakes (ScriptPlayerServices.cpp).
    void setService(ServiceSwitch value);
    // Before a frame: a rewarded video the game showed since the last frame ends, watched to
    // its end or closed as the video switch says.
    void endShownVideos();
    // Before a frame: the replay's inputs due at it. After: the trace line and its check.
    void feedReplay();
    void traceFrame();
    void differ(long frame, const std::string& expected, const std::string& actual);
    // With checkInvariants: true when this frame broke one (its faults kept).
    bool brokeInvariants();
    void countShot();

    PlayerOptions _options;
    std::unique_ptr<testing::GameRunner> _runner;
    std::unique_ptr<plugins::RecordingPlugins> _fakes;
    engine::RefPtr<Context> _context;
    // Without a mode the game starts as the desktop starts it, through the delegate's launch.
    std::unique_ptr<AppDelegate> _delegate;
    std::vector<engine::EventListenerCustom*> _listeners;
    std::vector<std::string> _events;
    size_t _soundsSeen = 0;
    size_t _servicesSeen = 0;
    // The service calls looked through for shown videos.
    size_t _videoCallsSeen = 0;
    bool _videosFail = false;
    long _framesRun = 0;
    bool _stopped = false;
    bool _aimed = false;
    engine::Vec2 _aimPoint;
    std::unique_ptr<InputRecord> _record;
    size_t _replayNext = 0;
    long _differingFrame = -1;
    std::string _differingState;
    std::string _expectedState;
    std::unique_ptr<testing::GameInvariants> _invariants;
    std::vector<std::string> _invariantFaults;
    long _faultFrame = -1;
    RunTally _tally;
    // The leaving eggs seen at the last shot, held so that no new egg can take their address.
    std::vector<engine::RefPtr<EggSprite>> _leavingSeen;
};

} // namespace pellora::headless
