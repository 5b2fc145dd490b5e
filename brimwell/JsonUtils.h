// brimwell::JsonUtils: JSON documents (RapidJSON) to and from the engine's generic values, and
// typed member access on a document whose root is an object. Texts are read by the engine's
// one JSON reader (engine/files/JsonReader.h) and converted by its one converter
// (engine/files/JsonToValue.h). Bad input never crashes: invalid JSON, a root of the wrong
// kind or a member of the wrong kind is logged once and gives the empty or zero result.
#pragma once

#include "engine/base/Value.h"

#include <rapidjson/document.h>
#include <string>

namespace brimwell {

class JsonUtils {
public:
    // A JSON text value holding a copy of key, allocated with the document's allocator.
    static rapidjson::Value makeKey(const std::string& key,
                                    rapidjson::Document::AllocatorType& allocator);

    // The member's 32-bit integer, or 0 when absent or not such an integer.
    static int getIntMember(const std::string& key, const rapidjson::Document& document);
    // True only when the member exists and is the literal true (not 1, not "true").
    static bool getBoolMember(const std::string& key, const rapidjson::Document& document);
    // The member's number as a double, or 0.0 when absent or not a number.
    static double getDoubleMember(const std::string& key, const rapidjson::Document& document);
    // The member's text, or the empty text when absent or not a text.
    static std::string getStringMember(const std::string& key, const rapidjson::Document& document);

    // Adds a member to the root object (a null root, as in a fresh document, becomes an
    // object). Key and text are copied into the document's allocator.
    static void addMember(const std::string& key, bool value, rapidjson::Document& document);
    static void addMember(const std::string& key, int value, rapidjson::Document& document);
    static void addMember(const std::string& key, double value, rapidjson::Document& document);
    static void addMember(const std::string& key, const std::string& value,
                          rapidjson::Document& document);
    // A literal text; without this overload it would be taken as the boolean true.
    static void addMember(const std::string& key, const char* value, rapidjson::Document& document);

    // null, booleans, texts and arrays as themselves; numbers written with a fraction or
    // exponent as doubles; integers that fit in 32 bits (signed or unsigned) as the 32-bit
    // signed integer with the same low bits; wider integers as null; objects as maps, where a
    // repeated name takes the later value (engine::jsonToValue).
    static engine::Value parseValueFromJsonValue(const rapidjson::Value& json);

    // Whole-file and in-memory parsing. Invalid JSON, JSON nested deeper than
    // engine::kMaxJsonNesting, or valid JSON whose root is not an object (maps) or not an array
    // (vector) gives an empty result and one log line. An integer wider even than 64 bits comes
    // out as null too.
    static engine::ValueMap parseValueMapFromJsonFile(const std::string& path);
    static engine::ValueMap parseValueMapFromJsonContent(const std::string& content);
    static engine::ValueVector parseValueVectorFromJsonContent(const std::string& content);
};

} // namespace brimwell
