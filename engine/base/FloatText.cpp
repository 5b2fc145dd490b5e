// engine::readDouble / shortestText: the standard conversions or our own equivalent.
#include "engine/base/FloatText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

bool startsWithWord(const char* first, const char* last, const char* word) {
    const size_t length = std::strlen(word);
    if (static_cast<size_t>(last - first) < length) {
        return false;
    }
    for (size_t i = 0; i < length; ++i) {
        if (std::tolower(static_cast<unsigned char>(first[i])) != word[i]) {
            return false;
        }
    }
    return true;
}

const char* skipDigits(const char* p, const char* last) {
    while (p < last && std::isdigit(static_cast<unsigned char>(*p))) {
        ++p;
    }
    return p;
}

// The end of the longest prefix that from_chars would read, or first when there is none.
const char* numberEnd(const char* first, const char* last) {
    const char* p = first < last && *first == '-' ? first + 1 : first;
    if (startsWithWord(p, last, "infinity")) {
        return p + 8;
    }
    if (startsWithWord(p, last, "inf") || startsWithWord(p, last, "nan")) {
        return p + 3;
    }
    const char* digits = p;
    p = skipDigits(p, last);
    const bool whole = p > digits;
    bool fraction = false;
    if (p < last && *p == '.') {
        const char* after = skipDigits(p + 1, last);
        fraction = after > p + 1;
        if (whole || fraction) {
            p = after;
        }
    }
    if (!whole && !fraction) {
        return first;
    }
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* exponent = p + 1;
        if (exponent < last && (*exponent == '+' || *exponent == '-')) {
            ++exponent;
        }
        const char* after = skipDigits(exponent, last);
        if (after > exponent) {
            p = after;
        }
    }
    return p;
}

} // namespace

FloatTextRead readDoubleFallback(const char* first, const char* last, double& value) {
    const char* end = numberEnd(first, last);
    if (end == first) {
        return {first, std::errc::invalid_argument};
    }
    // strtod reads the same grammar once the prefix is cut out (it is locale-independent for
    // these characters, and the C locale is the only one the game runs in).
    const std::string text(first, end);
    errno = 0;
    const double parsed = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE) {
        return {end, std::errc::result_out_of_range};
    }
    value = parsed;
    return {end, std::errc()};
}

std::string shortestTextFallback(double value) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    if (std::isinf(value)) {
        return value > 0 ? "inf" : "-inf";
    }
    // The fewest significant digits (1 to 17) that read back as the same value.
    char scientific[40];
    for (int precision = 0; precision < 17; ++precision) {
        std::snprintf(scientific, sizeof scientific, "%.*e", precision, value);
        if (std::strtod(scientific, nullptr) == value) {
            break;
        }
    }
    // scientific is [-]d[.ddd]e±XX: its digits and decimal exponent give the fixed form.
    const std::string text = scientific;
    const bool negative = text[0] == '-';
    const size_t e = text.find('e');
    std::string digits;
    for (size_t i = negative ? 1 : 0; i < e; ++i) {
        if (text[i] != '.') {
            digits += text[i];
        }
    }
    const int exponent = std::atoi(text.c_str() + e + 1);
    const int count = static_cast<int>(digits.size());
    std::string fixed;
    if (exponent >= count - 1) {
        // A whole number is written with all its exact digits, not the shortest ones and zeros.
        char whole[320];
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(value));
        fixed = whole;
    } else if (exponent < 0) {
        fixed = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else {
        fixed = digits.substr(0, static_cast<size_t>(exponent) + 1) + "." +
                digits.substr(static_cast<size_t>(exponent) + 1);
    }
    if (negative) {
        fixed.insert(0, "-");
    }
    return fixed.size() <= text.size() ? fixed : text;
}

#if defined(__cpp_lib_to_chars)

FloatTextRead readDouble(const char* first, const char* last, double& value) {
    const auto [end, status] = std::from_chars(first, last, value);
    return {end, status};
}

std::string shortestText(double value) {
    char buffer[32];
    const auto [end, status] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return status == std::errc() ? std::string(buffer, end) : shortestTextFallback(value);
}

#else

FloatTextRead readDouble(const char* first, const char* last, double& value) {
    return readDoubleFallback(first, last, value);
}

std::string shortestText(double value) {
    return shortestTextFallback(value);
}

#endif

} // namespace engine
