// Property-list reading and writing over tinyxml2.
#include "engine/files/PropertyList.h"

#include <charconv>
#include <cstring>
#include <tinyxml2.h>

namespace engine {

namespace PropertyList {

namespace {

using tinyxml2::XMLElement;

std::string_view trimmed(const char* text) {
    std::string_view view(text ? text : "");
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!view.empty() && isBlank(view.front()))
        view.remove_prefix(1);
    while (!view.empty() && isBlank(view.back()))
        view.remove_suffix(1);
    if (!view.empty() && view.front() == '+')
        view.remove_prefix(1);
    return view;
}

std::string where(const XMLElement* element) {
    return std::string("<") + element->Name() + "> on line " +
           std::to_string(element->GetLineNum());
}

bool parseElement(const XMLElement* element, Value& result, std::string& error);

bool parseDict(const XMLElement* dict, Value& result, std::string& error) {
    ValueMap map;
    for (const XMLElement* child = dict->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        if (std::strcmp(child->Name(), "key") != 0) {
            error = where(child) + " where a <key> was expected";
            return false;
        }
        const XMLElement* valueElement = child->NextSiblingElement();
        if (!valueElement) {
            error = "<key> on line " + std::to_string(child->GetLineNum()) + " has no value";
            return false;
        }
        Value value;
        if (!parseElement(valueElement, value, error))
            return false;
        // A key given twice keeps its last value.
        map[child->GetText() ? child->GetText() : ""] = std::move(value);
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
    const std::string_view text = trimmed(element->GetText());
    long long number = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (status == std::errc() && end == text.data() + text.size() && number >= INT32_MIN &&
        number <= INT32_MAX) {
        result = Value(static_cast<int>(number));
        return true;
    }
    // Whole numbers beyond 32 bits are kept as reals rather than cut.
    double real = 0.0;
    const auto [realEnd, realStatus] =
        std::from_chars(text.data(), text.data() + text.size(), real);
    if (status != std::errc::invalid_argument && realStatus == std::errc() &&
        realEnd == text.data() + text.size()) {
        result = Value(real);
        return true;
    }
    error = where(element) + " does not hold a whole number";
    return false;
}

bool parseReal(const XMLElement* element, Value& result, std::string& error) {
    const std::string_view text = trimmed(element->GetText());
    double number = 0.0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), number);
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
        result = Value(element->GetText() ? element->GetText() : "");
        return true;
    }
    error = where(element) + " is not a property-list element";
    return false;
}

void writeValue(tinyxml2::XMLPrinter& printer, const Value& value) {
    switch (value.getType()) {
    case Value::Type::MAP:
        printer.OpenElement("dict");
        for (const auto& [key, item] : value.asValueMap()) {
            printer.OpenElement("key");
            printer.PushText(key.c_str());
            printer.CloseElement();
            writeValue(printer, item);
        }
        printer.CloseElement();
        break;
    case Value::Type::VECTOR:
        printer.OpenElement("array");
        for (const Value& item : value.asValueVector())
            writeValue(printer, item);
        printer.CloseElement();
        break;
    case Value::Type::BOOLEAN:
        printer.OpenElement(value.asBool() ? "true" : "false");
        printer.CloseElement();
        break;
    case Value::Type::INTEGER:
        printer.OpenElement("integer");
        printer.PushText(value.asInt());
        printer.CloseElement();
        break;
    case Value::Type::DOUBLE:
        printer.OpenElement("real");
        printer.PushText(value.asString().c_str());
        printer.CloseElement();
        break;
    case Value::Type::STRING:
        printer.OpenElement("string");
        printer.PushText(value.asString().c_str());
        printer.CloseElement();
        break;
    case Value::Type::NONE:
        // The format has no null; an empty text keeps the place of the value.
        printer.OpenElement("string");
        printer.CloseElement();
        break;
    }
}

} // namespace

bool parse(const std::string& text, Value& result, std::string& error) {
    result = Value();
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        const char* reason = document.ErrorStr();
        error = reason ? reason : "not well-formed XML";
        return false;
    }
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
    tinyxml2::XMLPrinter printer;
    printer.PushDeclaration("xml version=\"1.0\" encoding=\"UTF-8\"");
    printer.PushUnknown("DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
    printer.OpenElement("plist");
    printer.PushAttribute("version", "1.0");
    writeValue(printer, root);
    printer.CloseElement();
    return std::string(printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1));
}

} // namespace PropertyList

} // namespace engine
