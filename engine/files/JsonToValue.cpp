/*
 * Turns a parsed rapidjson tree into an engine Value tree by recursive descent. readJsonValue
 * parses the text and hands the document to jsonToValue, which starts a new Converter at depth 0;
 * convert calls itself for the children of arrays and objects, one level deeper each time.
 */
#include "engine/files/JsonToValue.h"

#include "engine/base/Log.h"
#include "engine/files/JsonReader.h"

#include <cstdint>

namespace engine {

namespace {

struct Converter {
    // Lives for one top-level conversion, since jsonToValue makes a new Converter per call: a
    // document with many branches that are too deep still logs once.
    bool depthReported = false;

    Value convert(const rapidjson::Value& json, int depth) {
        switch (json.GetType()) {
        case rapidjson::kNullType:
            return Value();
        case rapidjson::kFalseType:
        case rapidjson::kTrueType:
            return Value(json.GetBool());
        case rapidjson::kStringType:
            // The length is passed along so that a text holding an escaped NUL is not cut there.
            return Value(std::string(json.GetString(), json.GetStringLength()));
        case rapidjson::kNumberType:
            return convertNumber(json);
        case rapidjson::kArrayType: {
            // Only containers are checked, so a number or text found at the limit itself is still
            // kept.
            if (tooDeep(depth))
                return Value();
            ValueVector vector;
            vector.reserve(json.Size());
            for (const auto& element : json.GetArray())
                vector.push_back(convert(element, depth + 1));
            return Value(std::move(vector));
        }
        case rapidjson::kObjectType: {
            if (tooDeep(depth))
                return Value();
            ValueMap map;
            for (const auto& member : json.GetObject()) {
                // Assignment, so that a repeated name keeps the later value.
                map[std::string(member.name.GetString(), member.name.GetStringLength())] =
                    convert(member.value, depth + 1);
            }
            return Value(std::move(map));
        }
        }
        return Value();
    }

    static Value convertNumber(const rapidjson::Value& json) {
        if (json.IsDouble())
            return Value(json.GetDouble());
        // Order matters: 7 satisfies both IsInt and IsUint and stops here, so only 2147483648 to
        // 4294967295 reach the cast below; 4294967294 becomes -2.
        if (json.IsInt())
            return Value(json.GetInt());
        if (json.IsUint()) // keep the low 32 bits
            return Value(static_cast<int>(static_cast<int32_t>(json.GetUint())));
        return Value(); // needs more than 32 bits
    }

    bool tooDeep(int depth) {
        if (depth < kMaxJsonNesting)
            return false;
        if (!depthReported) {
            logError("json", "JSON nested deeper than %d levels; the deeper values are null",
                     kMaxJsonNesting);
            depthReported = true;
        }
        return true;
    }
};

} // namespace

Value jsonToValue(const rapidjson::Value& json) {
    return Converter().convert(json, 0);
}

std::optional<Value> readJsonValue(const std::string& text, const std::string& source) {
    rapidjson::Document document;
    if (!readJson(text, source, document))
        return std::nullopt;
    return jsonToValue(document);
}

} // namespace engine
