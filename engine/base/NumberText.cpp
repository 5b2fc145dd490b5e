/*
 * Narrows a view without copying, so the result points into the caller's characters and lives only
 * as long as they do.
 */
#include "engine/base/NumberText.h"

namespace engine {

std::string_view trimmedNumberText(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    // Blanks after the plus stay.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    return text;
}

} // namespace engine
