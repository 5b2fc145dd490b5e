// The desktop game's command line: the SDL backend's options plus the game's own.
#pragma once

#include "platform/sdl/SdlApplicationOptions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct DesktopOptions {
    platform_sdl::SdlApplicationOptions sdl;
    // --seed N: the shared random engine's seed; none given: one drawn from std::random_device.
    std::optional<uint32_t> seed;
    // --record FILE: the record of the whole run (RunRecorder.h) written there at exit.
    std::string recordPath;
    // --trace-last: at exit, the trace line of the last step (the state's hash, as
    // pellora-headless --trace writes it) on standard output.
    bool traceLast = false;
    // --help: print the usage and exit.
    bool help = false;
    // --version: print the program's name and version and exit.
    bool version = false;
};

// False, with a message in `error`, for an unknown or malformed argument.
bool parseDesktopOptions(const std::vector<std::string>& arguments, DesktopOptions& options,
                         std::string& error);
// The full usage text.
std::string desktopUsage();
