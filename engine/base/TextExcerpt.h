// Input quoted in a message: what a tool or the game says about a file, a line or an argument
// it refuses shows at most the start of it, and never a byte that a terminal would act on (an
// escape sequence in a record line must not retitle or clear the tester's terminal).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The most characters of an input a message quotes.
constexpr size_t kExcerptCharacters = 80;

// The text's first mostCharacters characters, then "..." when there is more. Control bytes
// (below 0x20, 0x7f, and the C1 controls U+0080-U+009F) and bytes that are no part of valid
// UTF-8 are written as \xNN, a backslash as \\; other UTF-8 characters stay whole.
std::string excerpt(std::string_view text, size_t mostCharacters = kExcerptCharacters);

} // namespace engine
