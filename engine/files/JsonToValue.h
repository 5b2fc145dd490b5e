// JSON as the engine's generic values, so that readers of layouts and the game's JSON helper
// work on Value rather than on the JSON library.
//
//   null, booleans, texts            themselves
//   number written with a fraction   DOUBLE
//     or an exponent
//   whole number that fits 32 bits,  INTEGER with the same low 32 bits (4294967295 reads as -1)
//     signed or unsigned
//   wider whole number               null
//   array                            VECTOR of the elements, in order
//   object                           MAP; of a name given twice the later member wins
//
// Values nested deeper than kMaxJsonNesting become null (one log line), so a document built
// by hand cannot exhaust the stack either; a text read by readJson never gets that deep.
#pragma once

#include "engine/base/Value.h"

#include <optional>
#include <rapidjson/document.h>
#include <string>

namespace engine {

Value jsonToValue(const rapidjson::Value& json);

// The text read by readJson and converted; nothing when readJson refused it (it logged why).
std::optional<Value> readJsonValue(const std::string& text, const std::string& source);

} // namespace engine
