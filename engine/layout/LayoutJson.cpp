#include "engine/layout/LayoutJson.h"

#include "engine/base/Log.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace engine {
namespace {

// Converts one JSON value; tooDeep is set when a part nested below kMaxLayoutNesting was read
// as null.
Value toValue(const rapidjson::Value& json, int depth, bool& tooDeep) {
    if (depth > kMaxLayoutNesting) {
        tooDeep = true;
        return Value();
    }
    switch (json.GetType()) {
    case rapidjson::kNullType:
        return Value();
    case rapidjson::kFalseType:
    case rapidjson::kTrueType:
        return Value(json.GetBool());
    case rapidjson::kNumberType:
        return json.IsInt() ? Value(json.GetInt()) : Value(json.GetDouble());
    case rapidjson::kStringType:
        return Value(std::string(json.GetString(), json.GetStringLength()));
    case rapidjson::kArrayType: {
        ValueVector list;
        list.reserve(json.Size());
        for (const rapidjson::Value& item : json.GetArray()) {
            list.push_back(toValue(item, depth + 1, tooDeep));
        }
        return Value(std::move(list));
    }
    case rapidjson::kObjectType: {
        ValueMap map;
        for (const auto& member : json.GetObject()) {
            map.emplace(std::string(member.name.GetString(), member.name.GetStringLength()),
                        toValue(member.value, depth + 1, tooDeep));
        }
        return Value(std::move(map));
    }
    }
    return Value();
}

} // namespace

std::optional<Value> parseLayoutJson(const std::string& text, const std::string& fileName) {
    rapidjson::Document json;
    // The iterative parser keeps its own stack on the heap: brackets nested a hundred thousand
    // deep (a file of a few hundred KB) would overflow the call stack of the recursive one.
    json.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (json.HasParseError()) {
        logError("layout", "%s: not JSON (%s at offset %zu)", fileName.c_str(),
                 rapidjson::GetParseError_En(json.GetParseError()), json.GetErrorOffset());
        return std::nullopt;
    }
    bool tooDeep = false;
    Value document = toValue(json, 0, tooDeep);
    if (tooDeep) {
        logError("layout", "%s: values nested deeper than %d levels are read as null",
                 fileName.c_str(), kMaxLayoutNesting);
    }
    return document;
}

} // namespace engine
