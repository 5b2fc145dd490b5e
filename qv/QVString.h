// qv::toString: builds a text from its arguments, each written with a text stream's default
// formatting (integers in plain decimal, text as is) and nothing between them.
#pragma once

#include <sstream>
#include <string>

namespace qv {

namespace detail {
// The one stream all toString calls share, emptied before each use. Main thread only: a
// toString inside another toString's argument list is fine, concurrent calls are not.
std::ostringstream& sharedTextStream();
} // namespace detail

template <typename... Args>
std::string toString(const Args&... args) {
    std::ostringstream& stream = detail::sharedTextStream();
    stream.str(std::string());
    stream.clear();
    (stream << ... << args);
    return stream.str();
}

} // namespace qv
