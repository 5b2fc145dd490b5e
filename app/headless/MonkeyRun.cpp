/*
 * Plays the game launch after launch with random input until a budget of frames is spent or a
 * check fails, then prints the figures and returns the exit status. runMonkey owns one
 * MonkeyInput, one Tally and one Failure and hands them to playLaunch, which builds a new game,
 * repeats input, step and check, and takes the game down before it looks for objects left over.
 * The same MonkeyInput serves all launches, so what a launch plays depends on the draws made
 * before it: one draw added or moved changes all that follows for the same seed.
 */
#include "app/headless/MonkeyRun.h"

#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/PluginUtils.h"
#include "Classes/shell/StoredData.h"
#include "app/headless/InputRecord.h"
#include "app/headless/MonkeyInput.h"
#include "engine/base/LiveObjects.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "plugins/testing/RecordingPlugins.h"
#include "qv/QVDialog.h"
#include "qv/QVDialogManager.h"
#include "testing/GameInvariants.h"
#include "testing/GameRunner.h"

#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

namespace pellora::headless {
namespace {

// Summed over all launches; frames is also what runMonkey measures its budget against.
struct Tally {
    uint64_t frames = 0;
    int launches = 0;
    // Frames shown by screen, and frames with each popup on top.
    std::map<std::string, uint64_t> screens;
    std::map<std::string, uint64_t> popups;
};

// playLaunch fills this in, except for launch, which runMonkey sets before each call. An empty
// faults list means that nothing has broken yet, and both the play loop and the check after it
// rely on that.
struct Failure {
    int launch = 0;
    uint32_t gameSeed = 0;
    uint64_t frame = 0;
    std::vector<std::string> faults;
    // The path of the saved record, or a message in brackets when saving failed.
    std::string record;
};

// How one launch plays, and the level it stores as the current one before it starts (0: the
// fresh store's level 1).
struct LaunchPlan {
    MonkeyInput::Style style = MonkeyInput::Style::Wanderer;
    int level = 0;
};

// A level given in the options decides without a draw from hands, so the same seed goes on
// differently with and without one.
LaunchPlan planLaunch(const MonkeyOptions& options, MonkeyInput& hands) {
    if (options.level > 0) {
        return {MonkeyInput::Style::Shooter, options.level};
    }
    if (hands.between(0, 1) == 0) {
        return {};
    }
    // The last level and two deep in the table, where boards are full and the ceiling comes
    // down often; or any level.
    static const int kHighLevels[] = {600, 190, 358};
    const int pick = hands.between(0, 3);
    // Picks 0 to 2 take a level from the table; pick 3 draws once more, so 600 can come up either
    // way.
    return {MonkeyInput::Style::Shooter, pick < 3 ? kHighLevels[pick] : hands.between(1, 600)};
}

// A frame with a popup counts in both maps, and a frame whose scene is missing or empty counts for
// no screen, so neither map needs to add up to the frames run.
void noteScreens(Tally& tally) {
    if (const engine::Scene* running = engine::Director::getInstance().getRunningScene()) {
        if (!running->getChildren().empty()) {
            ++tally.screens[running->getChildren().front()->getClassName()];
        }
    }
    if (const qv::QVDialog* dialog = qv::QVDialogManager::getInstance()->getCurrentDialog()) {
        ++tally.popups[dialog->getClassName()];
    }
}

// One launch, until the game quits itself or `frames` have run; false with the failure filled
// in when an invariant broke.
bool playLaunch(const MonkeyOptions& options, MonkeyInput& hands, uint32_t gameSeed,
                uint64_t frames, Tally& tally, Failure& failure) {
    // Phone screens in pixels: small, medium and large art, design widths 270, 320 and 360.
    static const engine::Size kScreens[] = {{640.0f, 960.0f},
                                            {1080.0f, 1920.0f},
                                            {768.0f, 1024.0f},
                                            {720.0f, 1280.0f},
                                            {320.0f, 480.0f}};
    // The screen is drawn only when none was given, so a fixed size also shifts the draws that
    // follow.
    const engine::Size framePixels =
        options.framePixels ? *options.framePixels
                            : kScreens[hands.draw() % (sizeof kScreens / sizeof kScreens[0])];
    const LaunchPlan plan = planLaunch(options, hands);
    InputRecord record("launch", gameSeed, plan.level, framePixels);
    // Counted before anything of this launch exists, as the base that leftAlive compares with once
    // the block below has closed.
    const size_t aliveBefore = engine::LiveObjects::count();
    uint64_t frame = 0;
    {
        // Destroyed in the reverse order: the runner's resets first, then what the game held.
        plugins::RecordingPlugins fakes;
        AppDelegate delegate;
        platform_headless::HeadlessOptions runnerOptions;
        runnerOptions.framePixels = framePixels;
        runnerOptions.resourceRoot = PELLORA_RESOURCE_ROOT;
        runnerOptions.randomSeed = gameSeed;
        testing::GameRunner runner(runnerOptions);
        testing::GameInvariants invariants;
        PluginUtils::install(fakes.set());
        if (plan.level > 0) {
            data::CurrentLevel.set(plan.level);
        }
        // Frames count from 0 again in each launch. Without this, a next plan due at frame 5000 of
        // the last launch would leave the monkey idle for the first 5000 frames of this one.
        hands.restart(plan.style);
        if (!runner.launch(delegate)) {
            failure.faults.push_back("the launch reported failure");
        }
        engine::Director& director = engine::Director::getInstance();
        // A failed launch has already put a fault in the list, so the loop is skipped and frame 0
        // is reported. Input comes before the step, so beforeFrame sees the number of frames
        // already run.
        while (failure.faults.empty() && frame < frames && !director.isEnded()) {
            hands.beforeFrame(runner, frame, record);
            runner.step();
            ++frame;
            noteScreens(tally);
            failure.faults = invariants.checkFrame();
        }
    }
    tally.frames += frame;
    ++tally.launches;
    // This has to wait for the block's end, as the game's own objects are still alive inside it.
    // After an earlier fault it is skipped, so that fault is reported alone.
    if (failure.faults.empty()) {
        const std::string left = testing::GameInvariants::leftAlive(aliveBefore);
        if (!left.empty()) {
            failure.faults.push_back("after the runner's resets " + left);
        }
    }
    if (failure.faults.empty()) {
        return true;
    }
    failure.gameSeed = gameSeed;
    failure.frame = frame;
    failure.record =
        options.recordFolder + "/pellora-monkey-" + std::to_string(options.seed) + ".record";
    record.end(frame);
    std::string error;
    if (!record.save(failure.record, error)) {
        // A failed save does not hide the broken invariant: the reason takes the path's place in
        // the report.
        failure.record = "(could not be written: " + error + ")";
    }
    return false;
}

} // namespace

int runMonkey(const MonkeyOptions& options, std::ostream& out) {
    // The game's warnings and errors are counted by their text, not printed line by line: a
    // long run repeats the same few many times.
    std::map<std::string, size_t> complaints;
    // The sink holds complaints by reference, so the previous sink must be back in place before
    // this function returns.
    const engine::LogSink previousSink = engine::setLogSink(
        [&complaints](engine::LogLevel level, const std::string& tag, const std::string& message) {
            if (level >= engine::LogLevel::Warning) {
                ++complaints[(level == engine::LogLevel::Error ? "error " : "warning ") + tag +
                             ": " + message];
            }
        });
    const auto totalFrames = static_cast<uint64_t>(std::llround(options.seconds * 60.0));
    MonkeyInput hands(options.seed);
    Tally tally;
    Failure failure;
    bool held = true;
    while (held && tally.frames < totalFrames) {
        // launches counts the finished ones, so the printed number starts at 1 and the seed's
        // offset at 0: with seed 7, launch 3 plays game seed 9. Passing only the frames that
        // remain keeps the total within the budget.
        failure.launch = tally.launches + 1;
        held = playLaunch(options, hands, options.seed + static_cast<uint32_t>(tally.launches),
                          totalFrames - tally.frames, tally, failure);
    }
    out << "monkey: seed " << options.seed << ", " << tally.frames << " frames ("
        << static_cast<double>(tally.frames) / 60.0 << " s of game time), " << tally.launches
        << " launches, " << hands.inputsGiven() << " inputs, " << hands.shotsAimed()
        << " aimed shots\n";
    out << "screens (frames):";
    for (const auto& screen : tally.screens) {
        out << " " << screen.first << "=" << screen.second;
    }
    out << "\npopups (frames on top):";
    for (const auto& popup : tally.popups) {
        out << " " << popup.first << "=" << popup.second;
    }
    out << "\n";
    engine::setLogSink(previousSink);
    for (const auto& complaint : complaints) {
        out << "log: " << complaint.second << " x " << complaint.first << "\n";
    }
    if (held) {
        out << "result: every invariant held\n";
        return 0;
    }
    out << "result: FAILED in launch " << failure.launch << " at frame " << failure.frame
        << " (monkey seed " << options.seed << ", game seed " << failure.gameSeed << ")\n";
    for (const std::string& fault : failure.faults) {
        out << "  " << fault << "\n";
    }
    out << "record: " << failure.record << " (pellora-headless --replay FILE --check plays it "
        << "again)\n";
    return 1;
}

} // namespace pellora::headless
