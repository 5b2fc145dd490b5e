// The one way the engine and the game read a JSON text (the configuration, the leaderboards,
// the layouts, the JSON helper): a checked parse that never exhausts the call stack, whatever
// the text holds.
//
// - The parse is iterative: brackets nested hundreds of thousands deep (a file of a few
//   hundred KB) cost heap, not stack.
//   Documents nested deeper than kMaxJsonNesting arrays and objects are refused as unusable,
//   so no reader walking one (the converter to generic values recurses) can be driven deep.
// - A whole number too wide for 64 bits is read as null, not rounded to a real: no reader
//   takes such a number for a value it can trust.
// - A text that cannot be used gives exactly one log line naming the source and what is wrong
//   ("<source>: not JSON (<reason> at offset <n>); <what the caller does instead>").
#pragma once

#include <rapidjson/document.h>
#include <string>

namespace engine {

// Far more than any file of ours needs: a layout nests its nodes a dozen levels deep.
constexpr int kMaxJsonNesting = 512;

// Parses text into document. False, with the one log line (tag "json") ending in fallback when
// one is given, when the text is not JSON or is nested deeper than kMaxJsonNesting; the
// document is then left null.
bool readJson(const std::string& text, const std::string& source, rapidjson::Document& document,
              const std::string& fallback = {});
// The same without the log line, for a caller that tells the fault in its own one line: false
// with what is wrong ("not JSON (<reason> at offset <n>)") in error.
bool readJson(const std::string& text, rapidjson::Document& document, std::string& error);

} // namespace engine
