/*
 * Collects the logged calls as text lines and hands them out joined, filtered by prefix or quoted
 * for JSON.
 */
#include "plugins/testing/CallLog.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace plugins {

std::string CallLog::text() const {
    std::string all;
    for (const std::string& line : _lines) {
        all += line + "\n";
    }
    return all;
}

std::vector<std::string> CallLog::linesStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& line : _lines) {
        // A line shorter than the prefix does not match, and an empty prefix matches every line.
        if (line.compare(0, prefix.size(), prefix) == 0) {
            found.push_back(line);
        }
    }
    return found;
}

std::string CallLog::quote(const std::string& text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // The length is passed explicitly, so a zero byte inside the text does not cut it short. The
    // text a"b comes back as "a\"b".
    writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
    return std::string(buffer.GetString(), buffer.GetSize());
}

} // namespace plugins
