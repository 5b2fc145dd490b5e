// Parsing the desktop game's command line.
#include "app/desktop/DesktopOptions.h"

#include "app/replay/SeedText.h"

#include <string>

namespace {

// Window sides in pixels: below this the game's buttons are not hit, beyond it a frame's
// buffers run to hundreds of megabytes.
constexpr int kSmallestSide = 100;
// At 4 bytes a pixel, one buffer of 8192 x 8192 takes 256 MiB.
constexpr int kLargestSide = 8192;

} // namespace

// One pass picks out the game's own options and leaves the rest, in their order, to the SDL
// parser. options is filled along the way, so after a false return it may be partly set.
bool parseDesktopOptions(const std::vector<std::string>& arguments, DesktopOptions& options,
                         std::string& error) {
    std::vector<std::string> backend;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--seed") {
            uint32_t seed = 0;
            // The bound is tested first, so --seed as the last argument gives the error rather
            // than a read past the end.
            if (i + 1 >= arguments.size() || !parseSeed(arguments[i + 1], seed)) {
                error = "--seed wants a whole number from 0 to 4294967295";
                return false;
            }
            options.seed = seed;
            // Steps over the number, which would otherwise go to the SDL parser as an argument of
            // its own.
            ++i;
        } else if (argument == "--record") {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                error = "--record wants the file to write the run's record to";
                return false;
            }
            options.recordPath = arguments[++i];
        } else if (argument == "--trace-last") {
            options.traceLast = true;
        } else {
            // Nothing is rejected here: an unknown option is left for the SDL parser to judge.
            backend.push_back(argument);
        }
    }
    if (!platform_sdl::parseSdlApplicationOptions(backend, options.sdl, error)) {
        return false;
    }
    const int width = options.sdl.frameWidth;
    const int height = options.sdl.frameHeight;
    // Checked after parsing, so the default size passes through the same test as a given one. Both
    // limits are allowed: 100x8192 passes, 99x720 fails on its width.
    if (width < kSmallestSide || height < kSmallestSide || width > kLargestSide ||
        height > kLargestSide) {
        error = "--frame " + std::to_string(width) + "x" + std::to_string(height) +
                " is no window for the game: each side runs from " + std::to_string(kSmallestSide) +
                " to " + std::to_string(kLargestSide) + " pixels (the default is 405x720)";
        return false;
    }
    return true;
}

std::string desktopUsage() {
    // The SDL text has to end with a newline, or the --seed line would run on from it.
    return std::string("usage: ") + PELLORA_PROGRAM_NAME + " [options]\n" +
           platform_sdl::sdlApplicationUsage() +
           "  --seed N               seed of the game's random numbers (default: a fresh one, "
           "logged)\n"
           "  --record FILE          write the record of the whole run to FILE at exit (F12\n"
           "                         saves one of the run so far into the data folder)\n"
           "  --trace-last           print the trace line of the last step at exit\n"
           "  --version              the program's name and version\n"
           "  --help                 this text\n";
}
