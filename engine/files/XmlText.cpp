/*
 * Checks and repairs text one character at a time. Both public functions walk the text with the
 * same scanner, which measures the character at the front and gives 0 when XML cannot carry it:
 * isXmlText stops there, while toXmlText puts in the replacement and goes on.
 */
#include "engine/files/XmlText.h"

namespace engine {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 character at the start of text that XML allows, or 0.
size_t xmlCharacterLength(std::string_view text) {
    // Plain char may be signed, and a byte such as 0xC3 would then compare as negative.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return lead >= 0x20 || lead == '\t' || lead == '\n' || lead == '\r' ? 1 : 0;
    size_t length = 0;
    char32_t code = 0;
    // 0xC0 and 0xC1 are left out because they could start only overlong forms, so two bytes need
    // no further check below.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if (!isContinuation(byte(i)))
            return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Refuses overlong forms: E0 80 AF decodes to 0x2F, which is below 0x800.
    const bool shortest =
        (length == 3 && code >= 0x800) || (length == 4 && code >= 0x10000) || length == 2;
    const bool allowed = (code < 0xD800 || (code >= 0xE000 && code <= 0xFFFD) ||
                          (code >= 0x10000 && code <= 0x10FFFF));
    return shortest && allowed ? length : 0;
}

} // namespace

bool isXmlText(std::string_view text) {
    while (!text.empty()) {
        const size_t length = xmlCharacterLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string toXmlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const size_t length = xmlCharacterLength(text);
        if (length == 0) {
            out += kReplacement;
            // Dropping a single byte lets the scan pick up again at once: E2 41 becomes U+FFFD
            // followed by "A".
            text.remove_prefix(1);
        } else {
            out.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return out;
}

} // namespace engine
