// The one log that every recording fake writes to, a line per call in the form
// Interface.operation(args): the plug-in interface's name, the operation, the arguments
// separated by ", ", texts in double quotes with JSON escaping, numbers and booleans bare,
// e.g. PlacementAds.show("banner") or VideoAds.getStatus("video"). Tools print these lines,
// so the form stays as it is.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace plugins {

class CallLog {
public:
    template <typename... Args>
    void add(const char* interface, const char* operation, const Args&... args) {
        std::string line = std::string(interface) + "." + operation + "(";
        [[maybe_unused]] bool first = true; // unused by calls without arguments
        (appendArgument(line, first, args), ...);
        line += ")";
        _lines.push_back(std::move(line));
    }

    const std::vector<std::string>& lines() const { return _lines; }
    // Every line followed by a newline.
    std::string text() const;
    // The lines that start with prefix, e.g. "PlacementAds.show(".
    std::vector<std::string> linesStartingWith(const std::string& prefix) const;
    void clear() { _lines.clear(); }

    // A text as a JSON string literal, quotes included.
    static std::string quote(const std::string& text);

private:
    static std::string format(const std::string& text) { return quote(text); }
    static std::string format(const char* text) { return quote(text); }
    static std::string format(bool value) { return value ? "true" : "false"; }
    template <typename Number, typename = std::enable_if_t<std::is_arithmetic_v<Number>>>
    static std::string format(Number value) {
        return std::to_string(value);
    }

    template <typename Arg>
    static void appendArgument(std::string& line, bool& first, const Arg& argument) {
        if (!first) {
            line += ", ";
        }
        first = false;
        line += format(argument);
    }

    std::vector<std::string> _lines;
};

} // namespace plugins
