// Doubles read from and written as text independently of the locale: the standard library's
// std::from_chars / std::to_chars where it has them for floating point, and an equivalent of our
// own where it does not (the browser build's C++ library has only the integer ones).
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace engine {

struct FloatTextRead {
    const char* end;  // one past the last character read; the start when nothing was
    std::errc status; // std::errc() when read; invalid_argument or result_out_of_range
};

// Reads a double at the start of [first, last) as std::from_chars does with the general format:
// an optional '-', decimal digits with an optional point and exponent, or inf / infinity / nan.
FloatTextRead readDouble(const char* first, const char* last, double& value);

// The shortest text that reads back as the same finite double, fixed or scientific, whichever is
// shorter (fixed on a tie), as std::to_chars writes it.
std::string shortestText(double value);

// Our own versions, used where the standard ones are missing; exposed so that a test can hold
// them against the standard ones.
FloatTextRead readDoubleFallback(const char* first, const char* last, double& value);
std::string shortestTextFallback(double value);

} // namespace engine
