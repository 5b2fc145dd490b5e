// The words of one line of the player's text formats (scripts and record files): split at white
// space, and read as numbers only when written whole, with nothing after them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pellora::headless {

std::vector<std::string> words(const std::string& line);

// A finite number; false (value untouched) for anything else.
bool finiteNumber(const std::string& text, double& value);

// A finite number of design points or radians, at most a million either way: far beyond any
// screen, and finite in single precision.
bool coordinate(const std::string& text, float& value);

// Decimal digits only, at most ten (so the reading cannot overflow), from low to high.
bool wholeNumber(const std::string& text, std::int64_t low, std::int64_t high, std::int64_t& value);

} // namespace pellora::headless
