// Text that an XML 1.0 document can carry: well-formed UTF-8 of the characters tab, line
// feed, carriage return, U+0020–U+D7FF, U+E000–U+FFFD and U+10000–U+10FFFF. Property lists
// (the settings, the game's map files) pass their texts through toXmlText, so no file they
// write is ever refused by an XML reader, ours or anyone's.
#pragma once

#include <string>
#include <string_view>

namespace engine {

bool isXmlText(std::string_view text);

// The text with U+FFFD in place of every character XML cannot carry (NUL, the other control
// characters, U+FFFE and U+FFFF) and of every byte that is not part of well-formed UTF-8.
std::string toXmlText(std::string_view text);

} // namespace engine
