// Reading a seed.
#include "app/replay/SeedText.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

bool parseSeed(const std::string& text, uint32_t& seed) {
    // strtoull would skip leading spaces and take a sign, so the first character must be a digit.
    if (text.empty() || text[0] < '0' || text[0] > '9') {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    // "12a" leaves end at the a; 4294967296 parses but exceeds the seed's range.
    if (errno != 0 || *end != '\0' || value > std::numeric_limits<uint32_t>::max()) {
        return false;
    }
    seed = static_cast<uint32_t>(value);
    return true;
}
