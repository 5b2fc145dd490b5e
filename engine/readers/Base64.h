// Base64 decoding of the text blocks in map files (standard alphabet, "=" padding), with
// white space such as line breaks and indentation allowed around and between the groups.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Decodes text into out. Returns false (out is then unspecified) for a character outside
// the alphabet, padding that is not at the end, or a length that leaves a lone character.
// Missing padding is accepted, as some writers leave it out.
bool decodeBase64(std::string_view text, std::vector<uint8_t>& out);

} // namespace engine
