// pellora-headless: plays the real game on the headless runner from a short script, so that
// testers and level designers can reproduce what a player saw, and tools can read the answers.
//
//   pellora-headless [--mode level|endless] [--level N] [--frame WxH] [--frames N]
//                    [--seed S] [--data DIR] [--resources DIR] [--script FILE|-]
//                    [--autoplay] [--record FILE] [--replay FILE [--expect-trace T]]
//                    [--trace] [--summary] [--check]
//   pellora-headless --monkey SECONDS [--seed S] [--frame WxH] [--level N]
//
// Design 320 × 480 at fixed height on a frame of 640 × 960 pixels unless --frame says
// otherwise; frames of exactly 1/60 s on a manual clock; recording audio and service fakes.
// --frames N stops after N frames whatever the script still holds (without a script: runs N
// frames). --mode opens that game scene directly (--level N for Level mode, else the stored
// current level); without it the game starts as the desktop does: the launch, the splash
// screen for 2.5 s, then the main menu (in the egg edition the Level game). A run starts with
// an empty settings store in a fresh temporary folder unless --data names one. --seed (default
// 1) seeds the shared random engine before the scene is made. --resources DIR reads the game's
// resources below DIR instead of the build tree's. The script (FILE, or - for
// standard input) holds one command a line; the commands and their answers are listed in
// ScriptCommand.h and docs/headless-player.md. --autoplay lets the bot play the game (after the
// script, if any) until the game ends or --frames runs out. --record FILE writes every input with
// its frame (InputRecord.h); --replay FILE runs a recorded game again with its header's options,
// feeding its inputs at their frames (RecordFile.h reads it); --trace writes one line per
// frame with a hash of the game state (GameStateTrace.h); with --expect-trace T a replay stops
// at the first frame whose hash differs from T's, prints both states and exits with 1.
// --summary prints one JSON object at the end. --check checks the game's invariants after
// every frame (testing/GameInvariants.h) and stops at the first frame that breaks one: it
// prints the faults and exits with 1 (a monkey's failure record replays so).
//
// Exit status: 0; 1 when a replay parts from its trace or a frame breaks the invariants; 2 when
// the arguments, the script, a record or a trace cannot be read (a broken record: its line and
// what is wrong), when the record cannot be written, or when the game cannot be launched.
//
// --monkey plays SECONDS of game time from the launch sequence with seeded random input and
// checks the game after every frame (MonkeyRun.h); with --level N every launch is a shooter's
// long run from level N. Exit status 1 when a check failed.
#include "app/headless/LineReader.h"
#include "app/headless/MonkeyRun.h"
#include "app/headless/PlayerArguments.h"
#include "app/headless/PlayerFiles.h"
#include "app/headless/ScriptPlayer.h"
#include "engine/base/Log.h"
#include "engine/base/TextExcerpt.h"
#include "engine/platform/AtomicFileWriter.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

using pellora::headless::PlayerArguments;
using pellora::headless::ScriptPlayer;

constexpr int kCannotRun = 2;

int fail(const std::string& why) {
    std::cerr << "pellora-headless: " << why << "\n";
    return kCannotRun;
}

int monkey(const PlayerArguments& arguments) {
    pellora::headless::MonkeyOptions monkey;
    monkey.seconds = static_cast<double>(arguments.monkeySeconds);
    monkey.seed = arguments.options.seed;
    monkey.level = arguments.options.level;
    if (arguments.framed) {
        monkey.framePixels = arguments.options.framePixels;
    }
    return pellora::headless::runMonkey(monkey, std::cout);
}

// The script's lines, each run as it is read; false (with why) when a line is too long to be
// a command.
bool runScript(ScriptPlayer& player, std::istream& script, std::string& why) {
    pellora::headless::LineReader lines(script);
    std::string line;
    bool ended = false;
    for (;;) {
        switch (lines.next(line, ended)) {
        case pellora::headless::LineReader::Result::End:
            return true;
        case pellora::headless::LineReader::Result::TooLong:
            why = lines.tooLong();
            return false;
        case pellora::headless::LineReader::Result::Line:
            break;
        }
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!player.runLine(line, std::cout)) {
            return true;
        }
    }
}

// What the run came to: the summary, then the faults that make its exit status.
int report(const ScriptPlayer& player, const PlayerArguments& arguments) {
    if (arguments.summary) {
        player.summary(std::cout);
    }
    if (!player.invariantFaults().empty()) {
        std::cout << "frame " << player.faultFrame() << " breaks the game's invariants:\n";
        for (const std::string& fault : player.invariantFaults()) {
            std::cout << "  " << fault << "\n";
        }
        return 1;
    }
    if (player.differingFrame() >= 0) {
        std::cout << "frame " << player.differingFrame() << " differs from " << arguments.expectName
                  << "\nexpected: "
                  << engine::excerpt(player.expectedState(), pellora::headless::kLongestLine)
                  << "\nactual:   " << player.differingState() << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    PlayerArguments arguments;
    std::string why;
    if (!pellora::headless::readPlayerArguments(argc, argv, arguments, why)) {
        std::cerr << "pellora-headless: " << why << "\n" << pellora::headless::playerUsage();
        return kCannotRun;
    }
    if (arguments.monkeySeconds > 0) {
        return monkey(arguments);
    }

    pellora::headless::PlayerOptions& options = arguments.options;
    pellora::headless::RecordFile record;
    if (!arguments.replayName.empty() &&
        !pellora::headless::loadRecord(arguments.replayName, record, options, why)) {
        return fail(why);
    }
    pellora::headless::TraceReadResult expected;
    if (!arguments.expectName.empty()) {
        if (!pellora::headless::loadTrace(arguments.expectName, expected, why)) {
            return fail(why);
        }
        options.expectedTrace = &expected;
    }
    options.recordPath = arguments.recordName;
    if (arguments.trace) {
        options.trace = &std::cout;
    }
    // A record that could not be written at the end would lose the whole run: refused first.
    if (!arguments.recordName.empty() &&
        !engine::AtomicFileWriter::checkOutputPath(arguments.recordName, why)) {
        return fail(why);
    }
    std::ifstream scriptFile;
    const bool scripted = !arguments.scriptName.empty();
    if (scripted && arguments.scriptName != "-" &&
        !pellora::headless::openScript(arguments.scriptName, scriptFile, why)) {
        return fail(why);
    }

    // The game's own log goes to standard error, so that standard output holds the answers.
    engine::setLogSink([](engine::LogLevel level, const std::string& tag, const std::string& m) {
        std::cerr << "[" << static_cast<int>(level) << "] " << tag << ": " << m << "\n";
    });
    ScriptPlayer player(options);
    if (!player.start(std::cout)) {
        return kCannotRun;
    }
    bool scriptRead = true;
    if (options.replay) {
        player.replay(std::cout);
    } else if (scripted) {
        scriptRead = runScript(player, scriptFile.is_open() ? scriptFile : std::cin, why);
    }
    if (!scriptRead) {
        why = "the script " + arguments.scriptName + ": " + why;
    } else if (arguments.autoplay && !player.stopped()) {
        player.autoplay(std::cout);
    } else if (!scripted && !options.replay) {
        player.runOut(std::cout);
    }
    std::string recordError;
    if (!player.finishRecord(recordError)) {
        return fail("cannot write the record: " + recordError);
    }
    return scriptRead ? report(player, arguments) : fail(why);
}
