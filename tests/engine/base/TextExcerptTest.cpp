// Input quoted in messages: short, and with nothing a terminal would act on.
#include "engine/base/TextExcerpt.h"

#include <gtest/gtest.h>

namespace {

using engine::excerpt;

TEST(TextExcerpt, EscapesWhatATerminalWouldActOnAndKeepsOtherCharactersWhole) {
    const struct {
        std::string text;
        const char* quoted;
    } cases[] = {
        {"seed 12", "seed 12"},
        {"\x1b]0;owned\x07\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
        {std::string("a\0b\r\n\x7f", 6), "a\\x00b\\x0d\\x0a\\x7f"},
        {"back\\slash", "back\\\\slash"},
        {"Grüße ✓ 🥚", "Grüße ✓ 🥚"},
        {"\xc2\x9b"
         "31m",
         "\\xc2\\x9b31m"},                              // U+009B, the one-byte CSI of C1
        {"\xff\xc3(\xe2\x82", "\\xff\\xc3(\\xe2\\x82"}, // not UTF-8, and a character cut short
        {"\xc0\xaf\xed\xa0\x80", "\\xc0\\xaf\\xed\\xa0\\x80"}, // overlong, surrogate
    };
    for (const auto& c : cases) {
        EXPECT_EQ(excerpt(c.text), c.quoted) << c.quoted;
    }
}

TEST(TextExcerpt, QuotesAtMostItsCharactersOfALongInput) {
    const std::string megabyte(1 << 20, 'x');
    EXPECT_EQ(excerpt(megabyte), std::string(80, 'x') + "...");
    EXPECT_EQ(excerpt(std::string(80, 'x')), std::string(80, 'x'));
    // Characters, not bytes: a two-byte letter is never cut in half.
    std::string letters;
    for (int i = 0; i < 100; ++i) {
        letters += "é";
    }
    std::string expected;
    for (int i = 0; i < 3; ++i) {
        expected += "é";
    }
    EXPECT_EQ(excerpt(letters, 3), expected + "...");
    EXPECT_EQ(excerpt(std::string(100, '\x1b'), 2), "\\x1b\\x1b...");
}

} // namespace
