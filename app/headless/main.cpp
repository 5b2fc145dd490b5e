// pellora-headless: plays the real game on the headless runner from a short script, so that
// testers and level designers can reproduce what a player saw, and tools can read the answers.
//
//   pellora-headless [--mode level|endless] [--level N] [--frame WxH] [--frames N]
//                    [--seed S] [--data DIR] [--script FILE|-]
//                    [--autoplay] [--record FILE] [--replay FILE [--expect-trace T]]
//                    [--trace] [--summary] [--check]
//   pellora-headless --monkey SECONDS [--seed S] [--frame WxH]
//
// Design 320 × 480 at fixed height on a frame of 640 × 960 pixels unless --frame says
// otherwise; frames of exactly 1/60 s on a manual clock; recording audio and service fakes.
// --frames N stops after N frames whatever the script still holds (without a script: runs N
// frames). --mode opens that game scene directly (--level N for Level mode, else the stored
// current level); without it the game starts as the desktop does: the launch, the splash
// screen for 2.5 s, then the main menu (in the egg edition the Level game). A run starts with
// an empty settings store in a fresh temporary folder unless --data names one. --seed (default
// 1) seeds the shared random engine before the scene is made. The script (FILE, or - for
// standard input) holds one command a line; the commands and their answers are listed in
// ScriptCommand.h and docs/headless-player.md. --autoplay lets the bot play the game (after the
// script, if any) until the game ends or --frames runs out. --record FILE writes every input with
// its frame (InputRecord.h); --replay FILE runs a recorded game again with its header's options,
// feeding its inputs at their frames (RecordFile.h reads it); --trace writes one line per
// frame with a hash of the game state (GameStateTrace.h); with --expect-trace T a replay stops
// at the first frame whose hash differs from T's, prints both states and exits with 1.
// --summary prints one JSON object at the end. --check checks the game's invariants after
// every frame (testing/GameInvariants.h) and stops at the first frame that breaks one: it
// prints the faults and exits with 1 (a monkey's failure record replays so). Exit status 0, or 2
// when the arguments, the script or a record file cannot be read (a broken record: its line and
// what is wrong).
//
// --monkey plays SECONDS of game time from the launch sequence with seeded random input and
// checks the game after every frame (MonkeyRun.h); exit status 1 when a check failed.
#include "Classes/shell/Edition.h"
#include "Classes/shell/GameConfig.h"
#include "app/headless/MonkeyRun.h"
#include "app/headless/ScriptPlayer.h"
#include "engine/base/Log.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

int usage(const std::string& why) {
    std::cerr << "pellora-headless: " << why << "\n"
              << "usage: pellora-headless [--mode level|endless] [--level N] [--frame WxH]\n"
                 "                        [--frames N] [--seed S] [--data DIR] [--script FILE|-]\n"
                 "                        [--autoplay] [--record FILE] [--replay FILE]\n"
                 "                        [--expect-trace TRACE] [--trace] [--summary] [--check]\n"
                 "       pellora-headless --monkey SECONDS [--seed S] [--frame WxH]\n";
    return 2;
}

bool readFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return true;
}

bool wholeNumber(const char* text, long low, long high, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return *text && *end == '\0' && value >= low && value <= high;
}

} // namespace

int main(int argc, char** argv) {
    pellora::headless::PlayerOptions options;
    std::string scriptName, recordName, replayName, expectName;
    bool autoplay = false, trace = false, summary = false;
    long monkeySeconds = -1;
    bool framed = false;
    bool scriptOptions = false;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--check") {
            options.checkInvariants = true;
            scriptOptions = true;
            continue;
        }
        if (flag == "--autoplay" || flag == "--trace" || flag == "--summary") {
            (flag == "--autoplay" ? autoplay : flag == "--trace" ? trace : summary) = true;
            scriptOptions = true;
            continue;
        }
        if (i + 1 >= argc) {
            return usage("missing value after " + flag);
        }
        const char* value = argv[++i];
        long number = 0;
        scriptOptions =
            scriptOptions || (flag != "--monkey" && flag != "--seed" && flag != "--frame");
        if (flag == "--monkey" && wholeNumber(value, 1, 10000000, number)) {
            monkeySeconds = number;
        } else if (flag == "--mode" &&
                   (std::strcmp(value, "level") == 0 || std::strcmp(value, "endless") == 0)) {
            options.mode = value;
        } else if (flag == "--level" && wholeNumber(value, 1, 100000, number)) {
            options.level = static_cast<int>(number);
        } else if (flag == "--frames" && wholeNumber(value, 0, 100000000, number)) {
            options.frameLimit = number;
        } else if (flag == "--seed" && wholeNumber(value, 0, 4294967295L, number)) {
            options.seed = static_cast<uint32_t>(number);
        } else if (flag == "--data" && *value) {
            options.dataFolder = value;
        } else if (flag == "--script" && *value) {
            scriptName = value;
        } else if (flag == "--record" && *value) {
            recordName = value;
        } else if (flag == "--replay" && *value) {
            replayName = value;
        } else if (flag == "--expect-trace" && *value) {
            expectName = value;
        } else if (flag == "--frame") {
            framed = true;
            long width = 0, height = 0;
            const char* x = std::strchr(value, 'x');
            if (!x || !wholeNumber(std::string(value, x).c_str(), 1, 16384, width) ||
                !wholeNumber(x + 1, 1, 16384, height)) {
                return usage("--frame takes WxH in pixels");
            }
            options.framePixels = {static_cast<float>(width), static_cast<float>(height)};
        } else {
            return usage("bad argument " + flag + " " + value);
        }
    }

    if (monkeySeconds > 0) {
        if (scriptOptions) {
            return usage("--monkey plays from the launch; it takes only --seed and --frame");
        }
        pellora::headless::MonkeyOptions monkey;
        monkey.seconds = static_cast<double>(monkeySeconds);
        monkey.seed = options.seed;
        if (framed) {
            monkey.framePixels = options.framePixels;
        }
        return pellora::headless::runMonkey(monkey, std::cout);
    }

    if (!replayName.empty() && (!scriptName.empty() || autoplay || !recordName.empty())) {
        return usage("--replay plays the record alone: no --script, --autoplay or --record");
    }
    if (!expectName.empty() && replayName.empty()) {
        return usage("--expect-trace checks a --replay");
    }
    pellora::headless::RecordFile record;
    if (!replayName.empty()) {
        std::string text;
        if (!readFile(replayName, text)) {
            std::cerr << "pellora-headless: cannot read the record " << replayName << "\n";
            return 2;
        }
        const pellora::headless::RecordReadResult read = pellora::headless::readRecordFile(text);
        if (!read.ok()) {
            std::cerr << "pellora-headless: " << replayName << ": " << read.error << "\n";
            return 2;
        }
        const std::string edition = pellora::GameConfig::editionName(pellora::CURRENT_ITEM_TYPE);
        if (read.version != pellora::headless::kRecordVersion) {
            std::cerr << "pellora-headless: " << replayName << " is a record of version "
                      << read.version << "; this player replays version "
                      << pellora::headless::kRecordVersion << " only\n";
            return 2;
        }
        if (read.file.header.edition != edition) {
            std::cerr << "pellora-headless: " << replayName << " is a record of the "
                      << read.file.header.edition << " edition; this is the " << edition
                      << " edition\n";
            return 2;
        }
        record = read.file;
        const pellora::headless::RecordHeader& h = record.header;
        options.mode = h.mode == "launch" ? "" : h.mode;
        options.level = h.level;
        options.seed = h.seed;
        options.framePixels = {static_cast<float>(h.frameWidth), static_cast<float>(h.frameHeight)};
        options.replay = &record;
    }
    pellora::headless::TraceReadResult expected;
    if (!expectName.empty()) {
        std::string text;
        if (!readFile(expectName, text)) {
            std::cerr << "pellora-headless: cannot read the trace " << expectName << "\n";
            return 2;
        }
        expected = pellora::headless::readTrace(text);
        if (!expected.error.empty()) {
            std::cerr << "pellora-headless: " << expectName << ": " << expected.error << "\n";
            return 2;
        }
        options.expectedTrace = &expected;
    }
    options.recordPath = recordName;
    if (trace) {
        options.trace = &std::cout;
    }

    std::string script;
    if (scriptName == "-") {
        std::ostringstream text;
        text << std::cin.rdbuf();
        script = text.str();
    } else if (!scriptName.empty()) {
        std::ifstream file(scriptName, std::ios::binary);
        if (!file) {
            std::cerr << "pellora-headless: cannot read the script " << scriptName << "\n";
            return 2;
        }
        std::ostringstream text;
        text << file.rdbuf();
        script = text.str();
    }

    // The game's own log goes to standard error, so that standard output holds the answers.
    engine::setLogSink([](engine::LogLevel level, const std::string& tag, const std::string& m) {
        std::cerr << "[" << static_cast<int>(level) << "] " << tag << ": " << m << "\n";
    });
    pellora::headless::ScriptPlayer player(options);
    if (!player.start(std::cout)) {
        return 0;
    }
    if (options.replay) {
        player.replay(std::cout);
    } else if (!scriptName.empty()) {
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (!player.runLine(line, std::cout)) {
                break;
            }
        }
    }
    if (autoplay && !player.stopped()) {
        player.autoplay(std::cout);
    } else if (scriptName.empty() && !options.replay) {
        player.runOut(std::cout);
    }
    if (!player.finishRecord()) {
        std::cerr << "pellora-headless: cannot write the record " << recordName << "\n";
        return 2;
    }
    if (summary) {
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
        std::cout << "frame " << player.differingFrame() << " differs from " << expectName
                  << "\nexpected: " << player.expectedState()
                  << "\nactual:   " << player.differingState() << "\n";
        return 1;
    }
    return 0;
}
