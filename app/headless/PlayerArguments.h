// pellora-headless's command line (main.cpp lists it) read into what to run: the player's
// options and the files to load. Reading only checks the arguments' form; loading the files
// is PlayerFiles.h's.
#pragma once

#include "app/headless/ScriptPlayer.h"

#include <cstdint>
#include <string>

namespace pellora::headless {

struct PlayerArguments {
    PlayerOptions options;
    std::string scriptName; // "-" for standard input
    std::string recordName;
    std::string replayName;
    std::string expectName;
    bool autoplay = false;
    bool trace = false;
    bool summary = false;
    // --monkey's game time in seconds; negative without it.
    std::int64_t monkeySeconds = -1;
    // --frame was given (the monkey keeps its own frame otherwise).
    bool framed = false;
};

// False with why in error ("missing value after --seed") for arguments that do not make a run.
bool readPlayerArguments(int argc, char** argv, PlayerArguments& arguments, std::string& error);

// The usage lines, after "pellora-headless: <why>".
const char* playerUsage();

} // namespace pellora::headless
