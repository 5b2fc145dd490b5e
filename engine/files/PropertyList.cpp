// Property-list reading and writing over tinyxml2.
#include "engine/files/PropertyList.h"

#include "engine/base/FloatText.h"
#include "engine/base/NumberText.h"
#include "engine/files/XmlText.h"

#include <charconv>
#include <cstring>
#include <tinyxml2.h>

namespace engine {

namespace PropertyList {

namespace {

using tinyxml2::XMLElement;

std::string where(const XMLElement* element) {
    return std::string("<") + element->Name() + "> on line " +
           std::to_string(element->GetLineNum());
}

// Declared ahead because parseDict and parseArray call it for their contents while it calls them.
// On false, error holds the reason and result is left as it was.
bool parseElement(const XMLElement* element, Value& result, std::string& error);

// A key or string as the writer would write it back: characters XML cannot carry, which
// our reader lets through (character references, bytes that are not UTF-8), read as U+FFFD.
std::string textOf(const XMLElement* element) {
    // GetText returns null for an element without text, such as an empty string element, and that
    // counts as the empty text.
    return toXmlText(element->GetText() ? element->GetText() : "");
}

bool parseDict(const XMLElement* dict, Value& result, std::string& error) {
    ValueMap map;
    // Children come in pairs: each pass takes a key and the element right after it. For key,
    // integer, key, string the loop body runs twice.
    for (const XMLElement* child = dict->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        if (std::strcmp(child->Name(), "key") != 0) {
            error = where(child) + " where a <key> was expected";
            return false;
        }
        // Two keys in a row fail too: the second is taken as the value, and parseElement does not
        // accept a key element.
        const XMLElement* valueElement = child->NextSiblingElement();
        if (!valueElement) {
            error = "<key> on line " + std::to_string(child->GetLineNum()) + " has no value";
            return false;
        }
        Value value;
        if (!parseElement(valueElement, value, error))
            return false;
        // A key given twice keeps its last value.
        map[textOf(child)] = std::move(value);
        // Steps onto the value, so that the loop's own advance lands on the next key; without it
        // the value would be taken for a key and refused.
        child = valueElement;
    }
    result = Value(std::move(map));
    return true;
}

bool parseArray(const XMLElement* array, Value& result, std::string& error) {
    ValueVector vector;
    for (const XMLElement* child = array->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        Value value;
        if (!parseElement(child, value, error))
            return false;
        vector.push_back(std::move(value));
    }
    result = Value(std::move(vector));
    return true;
}

bool parseInteger(const XMLElement* element, Value& result, std::string& error) {
    const std::string_view text = trimmedNumberText(element->GetText() ? element->GetText() : "");
    long long number = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check keeps a partly read text from passing, since from_chars stops at the first
    // unfit character without an error, and the range check keeps the cast to int from changing
    // the number.
    if (status == std::errc() && end == text.data() + text.size() && number >= INT32_MIN &&
        number <= INT32_MAX) {
        result = Value(static_cast<int>(number));
        return true;
    }
    // Whole numbers beyond 32 bits are kept as reals rather than cut.
    double real = 0.0;
    const auto [realEnd, realStatus] = readDouble(text.data(), text.data() + text.size(), real);
    // 3000000000 parses but is over INT32_MAX, and a number of 25 digits gives
    // result_out_of_range; both get here and become DOUBLE. invalid_argument means the text does
    // not start with a whole number, so it is refused whatever readDouble makes of it.
    if (status != std::errc::invalid_argument && realStatus == std::errc() &&
        realEnd == text.data() + text.size()) {
        result = Value(real);
        return true;
    }
    error = where(element) + " does not hold a whole number";
    return false;
}

bool parseReal(const XMLElement* element, Value& result, std::string& error) {
    const std::string_view text = trimmedNumberText(element->GetText() ? element->GetText() : "");
    double number = 0.0;
    const auto [end, status] = readDouble(text.data(), text.data() + text.size(), number);
    if (status != std::errc() || end != text.data() + text.size()) {
        error = where(element) + " does not hold a number";
        return false;
    }
    result = Value(number);
    return true;
}

// Recursion depth is bounded by tinyxml2, which refuses documents nested deeper than
// TINYXML2_MAX_ELEMENT_DEPTH.
bool parseElement(const XMLElement* element, Value& result, std::string& error) {
    const char* name = element->Name();
    if (std::strcmp(name, "dict") == 0)
        return parseDict(element, result, error);
    if (std::strcmp(name, "array") == 0)
        return parseArray(element, result, error);
    if (std::strcmp(name, "integer") == 0)
        return parseInteger(element, result, error);
    if (std::strcmp(name, "real") == 0)
        return parseReal(element, result, error);
    if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
        result = Value(name[0] == 't');
        return true;
    }
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 ||
        std::strcmp(name, "data") == 0) {
        // Dates and data are not decoded; they become STRING values, so writeValue later writes
        // them as string elements.
        result = Value(textOf(element));
        return true;
    }
    error = where(element) + " is not a property-list element";
    return false;
}

// Text content with the markup characters escaped and what XML cannot carry replaced.
// Tabs and line ends are written as character references, and so are the spaces of a text
// of spaces only, because XML readers normalise line ends and drop text that is only white
// space.
void appendEscaped(std::string& out, const std::string& text) {
    // Decided once for the whole text: a text of two spaces becomes two character references,
    // while a space between words stays plain.
    const bool onlySpaces = !text.empty() && text.find_first_not_of(' ') == std::string::npos;
    for (char c : toXmlText(text)) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '\t':
            out += "&#9;";
            break;
        case '\n':
            out += "&#10;";
            break;
        case '\r':
            out += "&#13;";
            break;
        case ' ':
            out += onlySpaces ? "&#32;" : " ";
            break;
        // Multi-byte UTF-8 characters pass through here byte by byte, as none of their bytes
        // equals one of the ASCII cases above.
        default:
            out += c;
            break;
        }
    }
}

// The name is written as it is, so it must be a valid element name; only the text is escaped. The
// text stays on the line of its tags, since added line ends would become part of it.
void appendElement(std::string& out, const char* name, const std::string& text) {
    out += '<';
    out += name;
    out += '>';
    appendEscaped(out, text);
    out += "</";
    out += name;
    out += ">\n";
}

// Writes one value with its indentation and a closing line end, so that callers can put values one
// after another. Containers recurse with depth + 1 and indent their closing tag themselves.
void writeValue(std::string& out, const Value& value, int depth) {
    out.append(static_cast<size_t>(depth), '\t');
    switch (value.getType()) {
    case Value::Type::MAP:
        if (value.asValueMap().empty()) {
            out += "<dict/>\n";
            break;
        }
        out += "<dict>\n";
        for (const auto& [key, item] : value.asValueMap()) {
            // The key needs its own indentation because appendElement adds none, while writeValue
            // indents the item.
            out.append(static_cast<size_t>(depth + 1), '\t');
            appendElement(out, "key", key);
            writeValue(out, item, depth + 1);
        }
        out.append(static_cast<size_t>(depth), '\t');
        out += "</dict>\n";
        break;
    case Value::Type::VECTOR:
        if (value.asValueVector().empty()) {
            out += "<array/>\n";
            break;
        }
        out += "<array>\n";
        for (const Value& item : value.asValueVector())
            writeValue(out, item, depth + 1);
        out.append(static_cast<size_t>(depth), '\t');
        out += "</array>\n";
        break;
    case Value::Type::BOOLEAN:
        out += value.asBool() ? "<true/>\n" : "<false/>\n";
        break;
    case Value::Type::INTEGER:
        appendElement(out, "integer", value.asString());
        break;
    case Value::Type::DOUBLE:
        appendElement(out, "real", value.asString());
        break;
    case Value::Type::STRING:
        appendElement(out, "string", value.asString());
        break;
    // The format has no null; an empty text keeps the place of the value.
    case Value::Type::NONE:
        // Parsed again, this is an empty STRING.
        out += "<string/>\n";
        break;
    }
}

} // namespace

bool parse(const std::string& text, Value& result, std::string& error) {
    // Cleared first so that each failure below leaves a null result; the tree is built in a local
    // value and moved over only on success.
    result = Value();
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        const char* reason = document.ErrorStr();
        error = reason ? reason : "not well-formed XML";
        return false;
    }
    // The plist wrapper is optional: a dict or array may be the root itself. Only the first
    // element inside the wrapper is read.
    const XMLElement* top = document.RootElement();
    if (top && std::strcmp(top->Name(), "plist") == 0)
        top = top->FirstChildElement();
    if (!top || (std::strcmp(top->Name(), "dict") != 0 && std::strcmp(top->Name(), "array") != 0)) {
        error = "no <dict> or <array> at the top";
        return false;
    }
    Value parsed;
    if (!parseElement(top, parsed, error))
        return false;
    result = std::move(parsed);
    return true;
}

std::string write(const Value& root) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                      "<plist version=\"1.0\">\n";
    // parse accepts only a dict or an array at the top, so root must be a MAP or VECTOR for the
    // text to be read back.
    writeValue(out, root, 0);
    out += "</plist>\n";
    return out;
}

} // namespace PropertyList

} // namespace engine
