// Reading script and record lines with a limit: a line past it is refused with its number
// before more of it is kept.
#include "app/headless/LineReader.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using pellora::headless::LineReader;
using Result = LineReader::Result;

// Only the newline is taken off: the carriage return stays in the text, and an empty line is still
// a Line, not the End. The last line has no newline, so it is returned with ended false, and
// asking again after the End gives End again.
TEST(LineReader, ReadsLinesAndTellsWhetherTheLastOneEnded) {
    std::istringstream in("state\r\n\nboard");
    LineReader lines(in, 8);
    std::string line;
    bool ended = false;
    ASSERT_EQ(lines.next(line, ended), Result::Line);
    EXPECT_EQ(line, "state\r");
    EXPECT_TRUE(ended);
    ASSERT_EQ(lines.next(line, ended), Result::Line);
    EXPECT_EQ(line, "");
    ASSERT_EQ(lines.next(line, ended), Result::Line);
    EXPECT_EQ(line, "board");
    EXPECT_FALSE(ended);
    EXPECT_EQ(lines.lineNumber(), 3);
    EXPECT_EQ(lines.next(line, ended), Result::End);
    EXPECT_EQ(lines.next(line, ended), Result::End);
}

// The limit counts the text without its newline: 8 bytes pass, 9 are refused. The output string is
// left empty, so no part of the long line reaches the caller.
TEST(LineReader, ALineOneBytePastTheLimitIsRefusedWithItsNumber) {
    std::istringstream in("12345678\n123456789\nnever read\n");
    LineReader lines(in, 8);
    std::string line;
    bool ended = false;
    ASSERT_EQ(lines.next(line, ended), Result::Line);
    EXPECT_EQ(line, "12345678");
    ASSERT_EQ(lines.next(line, ended), Result::TooLong);
    EXPECT_TRUE(line.empty());
    EXPECT_EQ(lines.tooLong(), "line 2: longer than 8 bytes");
}

} // namespace
