// The XML property-list format (dict, array, string, integer, real, true, false, date)
// read into and written from engine::Value. Dates are kept as their text.
#pragma once

#include "engine/base/Value.h"

#include <string>

namespace engine {

namespace PropertyList {

// Parses a document whose top element is a dict or an array. Returns false and sets
// error to a one-line reason when the text is not a well-formed property list; result
// is then Value().
bool parse(const std::string& text, Value& result, std::string& error);

// A complete document with the XML declaration and the plist element around `root`. Keys
// and texts are written through toXmlText (engine/files/XmlText.h), and parse maps what it
// reads the same way, so every value written reads back as written.
std::string write(const Value& root);

} // namespace PropertyList

} // namespace engine
