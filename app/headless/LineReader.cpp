/*
 * Cuts a stream into lines byte by byte, so that an overlong line is given up at the limit instead
 * of being held whole; next counts the lines, and tooLong names the last one counted.
 */
#include "app/headless/LineReader.h"

#include <istream>

namespace pellora::headless {

LineReader::LineReader(std::istream& in, size_t longestLine) : _in(in), _longest(longestLine) {}

LineReader::Result LineReader::next(std::string& line, bool& ended) {
    line.clear();
    ended = false;
    std::streambuf* buffer = _in.rdbuf();
    if (!buffer || !_in.good()) {
        return Result::End;
    }
    for (;;) {
        const std::streambuf::int_type c = buffer->sbumpc();
        if (std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof())) {
            _in.setstate(std::ios::eofbit);
            if (line.empty()) {
                return Result::End;
            }
            // A last line without a newline is still given, with ended left false.
            break;
        }
        if (c == '\n') {
            ended = true;
            break;
        }
        // A line of exactly _longest bytes passes; one byte more gives it up, and the rest of that
        // line stays in the stream.
        if (line.size() == _longest) {
            ++_number;
            line.clear();
            return Result::TooLong;
        }
        line += std::streambuf::traits_type::to_char_type(c);
    }
    ++_number;
    return Result::Line;
}

std::string LineReader::tooLong() const {
    return "line " + std::to_string(_number) + ": longer than " + std::to_string(_longest) +
           " bytes";
}

} // namespace pellora::headless
