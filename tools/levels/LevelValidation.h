// `pellora-levels validate`: the bot plays each built-in level of a range K times (seeds S …
// S + K − 1) with the real ceiling rules, in worker processes that each run their own games;
// then a table per level, a summary with the saw-tooth figures of the difficulty curve and
// the aiming guide's misses, and optionally the table as CSV for `pellora-levels curve`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace leveltools {

struct ValidationOptions {
    int from = 1;
    int to = 0; // 0: the last level
    int runs = 5;
    uint32_t seed = 1;
    int jobs = 0;          // 0: one per processor
    float aimError = 0.0f; // degrees, the bot's aim error (Bot::setAimError)
    std::string csvPath;
};

// Reads the options after "validate"; false with the reason in error.
bool parseValidationOptions(const std::vector<std::string>& arguments, ValidationOptions& options,
                            std::string& error);

// Plays, prints and writes; 0 when every level was won at least once, 1 when one was never
// won, 2 when the games could not be run or the CSV not written.
int runValidation(const ValidationOptions& options);

} // namespace leveltools
