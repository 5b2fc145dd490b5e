/*
 * Turns the command line into PlayerArguments or a single error text. The loop in
 * readPlayerArguments checks each flag with its value as it comes; the rules on which flags may
 * stand together wait until all are read, so their order does not matter. Fields are written along
 * the way, so after a false return the arguments may be half filled.
 */
#include "app/headless/PlayerArguments.h"

#include "engine/base/FrameSize.h"
#include "engine/base/TextExcerpt.h"

#include <cstdlib>
#include <cstring>

namespace pellora::headless {
namespace {

constexpr int kLargestFrameSide = 16384; // pixels

// Unlike the reader in LineWords, this one writes value even when it returns false, so the result
// must be looked at first. It lets leading spaces and a sign through. A number too large for 64
// bits comes back as the largest one, which the upper limits used below refuse.
bool wholeNumber(const char* text, std::int64_t low, std::int64_t high, std::int64_t& value) {
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return *text && *end == '\0' && value >= low && value <= high;
}

} // namespace

const char* playerUsage() {
    return "usage: pellora-headless [--mode level|endless] [--level N] [--frame WxH]\n"
           "                        [--frames N] [--seed S] [--data DIR] [--resources DIR]\n"
           "                        [--script FILE|-] [--autoplay] [--record FILE]\n"
           "                        [--replay FILE [--expect-trace TRACE]] [--trace]\n"
           "                        [--summary] [--check]\n"
           "       pellora-headless --monkey SECONDS [--seed S] [--frame WxH] [--level N]\n";
}

bool readPlayerArguments(int argc, char** argv, PlayerArguments& arguments, std::string& error) {
    PlayerOptions& options = arguments.options;
    // Set by what a --monkey run does not take, and looked at only after the loop, since --monkey
    // may come later.
    bool scriptOptions = false;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--check") {
            options.checkInvariants = true;
            scriptOptions = true;
            continue;
        }
        if (flag == "--autoplay" || flag == "--trace" || flag == "--summary") {
            (flag == "--autoplay" ? arguments.autoplay
             : flag == "--trace"  ? arguments.trace
                                  : arguments.summary) = true;
            scriptOptions = true;
            continue;
        }
        // From here on a value is required, so an unknown flag in last place is reported as
        // missing its value, not as a bad argument.
        if (i + 1 >= argc) {
            error = "missing value after " + flag;
            return false;
        }
        // The next word is taken whatever it looks like: "--script --trace" names a script called
        // "--trace".
        const char* value = argv[++i];
        std::int64_t number = 0;
        scriptOptions = scriptOptions || (flag != "--monkey" && flag != "--seed" &&
                                          flag != "--frame" && flag != "--level");
        // Name and value are tested together, so a known flag with a bad value, such as "--level
        // 0", falls through to the last branch. Only --frame has a message of its own.
        if (flag == "--monkey" && wholeNumber(value, 1, 10000000, number)) {
            arguments.monkeySeconds = number;
        } else if (flag == "--mode" &&
                   (std::strcmp(value, "level") == 0 || std::strcmp(value, "endless") == 0)) {
            options.mode = value;
        } else if (flag == "--level" && wholeNumber(value, 1, 100000, number)) {
            options.level = static_cast<int>(number);
        } else if (flag == "--frames" && wholeNumber(value, 0, 100000000, number)) {
            options.frameLimit = number;
        } else if (flag == "--seed" && wholeNumber(value, 0, 4294967295, number)) {
            options.seed = static_cast<uint32_t>(number);
        } else if (flag == "--data" && *value) {
            options.dataFolder = value;
        } else if (flag == "--resources" && *value) {
            options.resourceRoot = value;
        } else if (flag == "--script" && *value) {
            arguments.scriptName = value;
        } else if (flag == "--record" && *value) {
            arguments.recordName = value;
        } else if (flag == "--replay" && *value) {
            arguments.replayName = value;
        } else if (flag == "--expect-trace" && *value) {
            arguments.expectName = value;
        } else if (flag == "--frame") {
            arguments.framed = true;
            int width = 0, height = 0;
            if (!engine::parseFrameSize(value, kLargestFrameSide, width, height)) {
                error = "--frame takes WxH in pixels";
                return false;
            }
            options.framePixels = {static_cast<float>(width), static_cast<float>(height)};
        } else {
            error = "bad argument " + engine::excerpt(flag) + " " + engine::excerpt(value);
            return false;
        }
    }
    // The loop accepts no monkey time below 1, so a number above 0 here tells that the flag was
    // given.
    if (arguments.monkeySeconds > 0 && scriptOptions) {
        error = "--monkey plays from the launch; it takes only --seed, --frame and --level";
        return false;
    }
    if (!arguments.replayName.empty() &&
        (!arguments.scriptName.empty() || arguments.autoplay || !arguments.recordName.empty())) {
        error = "--replay plays the record alone: no --script, --autoplay or --record";
        return false;
    }
    if (!arguments.expectName.empty() && arguments.replayName.empty()) {
        error = "--expect-trace checks a --replay";
        return false;
    }
    return true;
}

} // namespace pellora::headless
