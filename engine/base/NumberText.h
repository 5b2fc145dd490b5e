// The part of a text that holds a number, as the locale-independent readers want it.
#pragma once

#include <string_view>

namespace engine {

// The text without leading and trailing blanks (space, tab, line ends) and without one
// leading '+', which std::from_chars does not accept.
std::string_view trimmedNumberText(std::string_view text);

} // namespace engine
