// The text of a layout file as the engine's generic values, so the layout reader and the
// loaders never see the JSON library. Objects become maps (of a name given twice, the first
// counts), arrays lists, whole numbers that fit an int INTEGER values, every other number a
// DOUBLE, texts, true/false and null themselves. A value nested deeper than kMaxLayoutNesting
// arrays and objects is read as null (logged), so a hostile file cannot exhaust the stack
// while it is converted.
#pragma once

#include "engine/base/Value.h"

#include <optional>
#include <string>

namespace engine {

// Far more than any layout needs: a screen nests its nodes a dozen levels deep.
constexpr int kMaxLayoutNesting = 512;

// The document, or nothing when the text is not JSON (one log line names fileName and where
// the text broke off).
std::optional<Value> parseLayoutJson(const std::string& text, const std::string& fileName);

} // namespace engine
