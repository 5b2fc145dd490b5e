// Picture names and text splitting of TovUtils.
#include "Classes/board/TovUtils.h"

#include <gtest/gtest.h>

using pellora::TovUtils;

// A picture's number is the kind plus one, so kinds 0 to 7 give 1 to 8. A kind past either end,
// such as 8 or −1, gets the picture of kind 0 instead of a name outside that range.
TEST(TovUtils, PictureNamesFallBackToKindZero) {
    const struct {
        int kind;
        const char* egg;
        const char* frozen;
    } cases[] = {
        {0, "item_1.png", "frozen_1.png"},   {7, "item_8.png", "frozen_8.png"},
        {3, "item_4.png", "frozen_4.png"},   {8, "item_1.png", "frozen_1.png"},
        {255, "item_1.png", "frozen_1.png"}, {-1, "item_1.png", "frozen_1.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TovUtils::getEggsResourceFileName(c.kind), c.egg) << c.kind;
        EXPECT_EQ(TovUtils::getFrozenEggsResourceFileName(c.kind), c.frozen) << c.kind;
    }
}

TEST(TovUtils, SplittingDropsEmptyTokens) {
    using Tokens = std::vector<std::string>;
    EXPECT_EQ(TovUtils::splitStringWithDelimiter(",,a,b,,c,", ","), (Tokens{"a", "b", "c"}));
    EXPECT_EQ(TovUtils::splitStringWithDelimiter("", ","), Tokens{});
    // Each character of the second argument is a delimiter by itself, not the string as a whole,
    // so text made of nothing else yields no tokens.
    EXPECT_EQ(TovUtils::splitStringWithDelimiter(",;,", ",;"), Tokens{});
    EXPECT_EQ(TovUtils::splitStringWithDelimiter("a b;c", " ;"), (Tokens{"a", "b", "c"}));
    // With no delimiter the text comes back whole as one token.
    EXPECT_EQ(TovUtils::splitStringWithDelimiter("abc", ""), Tokens{"abc"});
}

TEST(TovUtils, IntegerTokensReadLikeTheCLibrary) {
    using Values = std::vector<int32_t>;
    // Six fields give five values: the empty one is dropped, not read as 0. The token x has no
    // digits and reads as 0, while 4y stops at the y and reads as 4.
    EXPECT_EQ(TovUtils::splitIntStringWithDelimiter("1,-2,, +3,x,4y", ","),
              (Values{1, -2, 3, 0, 4}));
    // Out-of-range numbers are clamped instead of overflowing.
    EXPECT_EQ(TovUtils::splitIntStringWithDelimiter("99999999999,-99999999999", ","),
              (Values{INT32_MAX, INT32_MIN}));
}
