// The scripted player's command reader on arbitrary text: every line either reads as a
// command with checked arguments, is skipped, or gives a reason; nothing else happens.
#include "app/headless/ScriptCommand.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(lines, line);) {
        const pellora::headless::ReadResult read = pellora::headless::readCommand(line);
        if (read.command) {
            const auto& c = *read.command;
            // What the player then relies on: finite numbers inside their ranges.
            if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.theta) ||
                c.frames < 0 || c.frames > 1000000 || c.seconds < 0 || c.seconds > 3600) {
                std::abort();
            }
        } else if (!read.empty && read.error.empty()) {
            std::abort();
        }
    }
    return 0;
}
