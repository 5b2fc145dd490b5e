// Reading the lines of a script or a record from a stream that may hold anything (/dev/zero, a
// pipe that never ends a line): no line is kept beyond a limit, so a hostile input costs at
// most that much memory before it is refused. Pipes and `<(…)` read as files do.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace pellora::headless {

// The longest line the player reads (bytes, the newline not counted): far beyond any command
// or record line it writes.
constexpr size_t kLongestLine = 64 * 1024;

class LineReader {
public:
    explicit LineReader(std::istream& in, size_t longestLine = kLongestLine);

    enum class Result {
        Line,    // a line was read
        End,     // nothing more
        TooLong, // the line lineNumber() runs past the limit (it is not read further)
    };
    // The next line without its newline (a '\r' before it stays). ended tells whether it ended
    // with a newline: the last line of a text may not.
    Result next(std::string& line, bool& ended);
    // The number of the line last read, from 1.
    int lineNumber() const { return _number; }
    // "line 3: longer than 65536 bytes": what a TooLong line says.
    std::string tooLong() const;

private:
    std::istream& _in;
    size_t _longest;
    int _number = 0;
};

} // namespace pellora::headless
