// Parsing the desktop application's command line.
#include "platform/sdl/SdlApplicationOptions.h"

#include "engine/base/FrameSize.h"
#include "engine/base/TextExcerpt.h"

#include <cstdlib>

namespace platform_sdl {

namespace {

// Turns the desktop application's command-line words into its options. The parser walks the words
// once from left to right, writing straight into the caller's options, so a repeated option keeps
// its last value and options not named keep what the caller put there. The first bad word stops it
// with a message in the error text, and whatever earlier words set stays set.
constexpr int kLargestSide = 16384; // pixels; beyond this SDL cannot make the surface

// The whole text must be a number: strtod stops at the first character it cannot use, so "3s"
// fails because the end is not reached. Empty text needs its own test, since there the end is
// reached at once. NaN fails the comparison with zero. The output is written even when the result
// is false.
bool parseSeconds(const std::string& text, double& seconds) {
    char* end = nullptr;
    seconds = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && seconds >= 0.0;
}

} // namespace

const char* sdlApplicationUsage() {
    return "options:\n"
           "  --frame WxH            window size (default 405x720)\n"
           "  --offscreen            draw into memory, no window (no display needed)\n"
           "  --fullscreen           start in full screen (F11 or Alt+Enter switch it)\n"
           "  --screenshot FILE[@T]  write a PNG of the frame shown at T seconds (default 0)\n"
           "  --run-time T           end after T seconds\n"
           "  --silent               no sound\n"
           "  --accelerated          draw the window through the accelerated renderer even when\n"
           "                         it is a software rasteriser\n"
           "  --resources DIR        folder of the game's resources\n";
}

bool parseSdlApplicationOptions(const std::vector<std::string>& arguments,
                                SdlApplicationOptions& options, std::string& error) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::string value;
        // Moves the loop's own index onto the value, so the loop's increment then passes over it.
        // The next word is taken as it is, even if it starts with dashes.
        const auto takeValue = [&]() {
            if (i + 1 >= arguments.size()) {
                error = engine::excerpt(argument) + " needs a value";
                return false;
            }
            value = arguments[++i];
            return true;
        };
        if (argument == "--offscreen") {
            options.offscreen = true;
        } else if (argument == "--fullscreen") {
            options.fullscreen = true;
        } else if (argument == "--silent") {
            options.silent = true;
        } else if (argument == "--accelerated") {
            options.accelerated = true;
        } else if (argument == "--frame") {
            if (!takeValue()) {
                return false;
            }
            if (!engine::parseFrameSize(value, kLargestSide, options.frameWidth,
                                        options.frameHeight)) {
                error =
                    "--frame wants WIDTHxHEIGHT, such as 540x960, not " + engine::excerpt(value);
                return false;
            }
            // Set only after a size was parsed; the application then leaves the window's
            // remembered place unrestored.
            options.frameGiven = true;
        } else if (argument == "--screenshot") {
            if (!takeValue()) {
                return false;
            }
            const size_t at = value.rfind('@');
            options.screenshotPath = value.substr(0, at);
            options.screenshotTime = 0.0;
            if (options.screenshotPath.empty() ||
                (at != std::string::npos &&
                 !parseSeconds(value.substr(at + 1), options.screenshotTime))) {
                error = "--screenshot wants FILE or FILE@SECONDS, such as shot.png@2.5, not " +
                        engine::excerpt(value);
                return false;
            }
        } else if (argument == "--run-time") {
            if (!takeValue()) {
                return false;
            }
            // Negative times are refused here because the run loop reads a negative run time as no
            // limit.
            if (!parseSeconds(value, options.runTime)) {
                error = "--run-time wants seconds, such as 3, not " + engine::excerpt(value);
                return false;
            }
        } else if (argument == "--resources") {
            if (!takeValue()) {
                return false;
            }
            options.resourceRoot = value;
        } else {
            error = "unknown option " + engine::excerpt(argument);
            return false;
        }
    }
    return true;
}

} // namespace platform_sdl
