/*
 * Cuts a line into words at white space and reads single words as numbers. The number readers keep
 * one rule: the caller's value is assigned only after every test has passed, so false leaves it as
 * it was.
 */
#include "app/headless/LineWords.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace pellora::headless {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string word; in >> word;) {
        out.push_back(word);
    }
    return out;
}

bool finiteNumber(const std::string& text, double& value) {
    if (text.empty()) {
        return false;
    }
    errno = 0;
    char* end = nullptr;
    const double parsed = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so the end test refuses "1.5x"; "inf" and
    // "nan" set no errno and need isfinite.
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

bool coordinate(const std::string& text, float& value) {
    constexpr double kMostCoordinate = 1e6;
    double parsed = 0.0;
    if (!finiteNumber(text, parsed) || std::fabs(parsed) > kMostCoordinate) {
        return false;
    }
    value = static_cast<float>(parsed);
    return true;
}

bool wholeNumber(const std::string& text, std::int64_t low, std::int64_t high,
                 std::int64_t& value) {
    // The digit test refuses signs too, so "-5" fails even when low is negative.
    if (text.empty() || text.size() > 10 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const std::int64_t parsed = std::strtoll(text.c_str(), nullptr, 10);
    if (parsed < low || parsed > high) {
        return false;
    }
    value = parsed;
    return true;
}

} // namespace pellora::headless
