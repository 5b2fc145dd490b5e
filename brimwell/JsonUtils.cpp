// JSON conversion and member access over RapidJSON documents.
#include "brimwell/JsonUtils.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

#include <cstdint>
#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <string_view>

namespace brimwell {

namespace {

const char* const kTag = "json";

// The parse stack RapidJSON starts with (bytes); it grows when a document needs more.
constexpr size_t kParseStackCapacity = 1024;

// The key is compared by pointer and length, without a copy. With a repeated name RapidJSON
// returns the first match, while the conversion to a map keeps the last: for {"a":1,"a":2} the
// getters see 1 and the map holds 2.
const rapidjson::Value* findMember(const std::string& key, const rapidjson::Document& document) {
    if (!document.IsObject()) {
        return nullptr;
    }
    auto member = document.FindMember(rapidjson::StringRef(key.data(), key.size()));
    return member == document.MemberEnd() ? nullptr : &member->value;
}

void logWrongKind(const std::string& key, const char* wanted) {
    engine::logWarning(kTag, "member \"%s\" is not %s; using the default", key.c_str(), wanted);
}

// Turns a RapidJSON tree into engine values by recursion. One Converter serves one conversion, so
// depthReported limits the nesting error to one log line per call.
struct Converter {
    bool depthReported = false;

    // depth counts the containers around json, 0 for the root. Only arrays and objects are checked
    // against the limit, so kMaxDepth containers can nest with their scalars intact, and a further
    // container inside them becomes null.
    engine::Value convert(const rapidjson::Value& json, int depth) {
        switch (json.GetType()) {
        case rapidjson::kNullType:
            return engine::Value();
        case rapidjson::kFalseType:
        case rapidjson::kTrueType:
            return engine::Value(json.GetBool());
        case rapidjson::kStringType:
            return engine::Value(std::string(json.GetString(), json.GetStringLength()));
        case rapidjson::kNumberType:
            return convertNumber(json);
        case rapidjson::kArrayType: {
            if (tooDeep(depth)) {
                return engine::Value();
            }
            engine::ValueVector vector;
            vector.reserve(json.Size());
            for (const auto& element : json.GetArray()) {
                vector.push_back(convert(element, depth + 1));
            }
            return engine::Value(std::move(vector));
        }
        case rapidjson::kObjectType: {
            if (tooDeep(depth)) {
                return engine::Value();
            }
            engine::ValueMap map;
            for (const auto& member : json.GetObject()) {
                // Assignment, so that a repeated name keeps the later value.
                map[std::string(member.name.GetString(), member.name.GetStringLength())] =
                    convert(member.value, depth + 1);
            }
            return engine::Value(std::move(map));
        }
        }
        return engine::Value();
    }

    // The order of the tests matters: a small positive number answers both IsInt and IsUint and is
    // taken as it is by the first. 2147483648 fits only the second and wraps to -2147483648.
    static engine::Value convertNumber(const rapidjson::Value& json) {
        if (json.IsDouble()) {
            return engine::Value(json.GetDouble());
        }
        if (json.IsInt()) {
            return engine::Value(json.GetInt());
        }
        if (json.IsUint()) {
            // Keep the low 32 bits: 4294967295 reads as -1.
            return engine::Value(static_cast<int>(static_cast<int32_t>(json.GetUint())));
        }
        // Needs more than 32 bits.
        return engine::Value();
    }

    bool tooDeep(int depth) {
        if (depth < JsonUtils::kMaxDepth) {
            return false;
        }
        if (!depthReported) {
            engine::logError(kTag, "JSON nested deeper than %d levels; the deeper values are null",
                             JsonUtils::kMaxDepth);
            depthReported = true;
        }
        return true;
    }
};

// What RapidJSON makes of one number's text.
struct NumberReading : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, NumberReading> {
    enum class Kind { Int, Uint, Wide, Real };
    Kind kind = Kind::Wide;
    int intValue = 0;
    unsigned uintValue = 0;
    double realValue = 0.0;

    bool Int(int value) {
        kind = Kind::Int;
        intValue = value;
        return true;
    }
    // RapidJSON reports a whole number without a minus sign here if it fits 32 bits, so 7 arrives
    // as Uint; the document still answers IsInt for it.
    bool Uint(unsigned value) {
        kind = Kind::Uint;
        uintValue = value;
        return true;
    }
    // From 4294967296 up, or below -2147483648, the exact value no longer matters: both callbacks
    // only mark the number as too wide.
    bool Int64(int64_t) { return wide(); }
    bool Uint64(uint64_t) { return wide(); }
    bool Double(double value) {
        kind = Kind::Real;
        realValue = value;
        return true;
    }
    bool wide() {
        kind = Kind::Wide;
        return true;
    }
};

// Hands the parser's events on to the document, but reads every number from its own text:
// RapidJSON turns an integer too wide even for 64 bits into a real, while an integer that
// needs more than 32 bits must come out as null. Reals (written with a fraction or an
// exponent) keep RapidJSON's own value.
class ExactNumbers {
public:
    explicit ExactNumbers(rapidjson::Document& document) : _document(document) {}

    // Adds exactly one value to the document for each number it accepts, a null when the number is
    // too wide. Skipping it instead would break the count of elements that EndArray or EndObject
    // takes off the document's stack. For example, 12 is stored as an integer, 1e2 as the real
    // 100.0, and 4294967296 as null.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        NumberReading number;
        rapidjson::MemoryStream memory(text, length);
        rapidjson::Reader reader;
        // A failed reading returns false, which stops the outer parser, so one number such as
        // 1e400 makes the whole text fail.
        if (reader.Parse(memory, number).IsError()) {
            return false; // out of the range of a double: the text is not usable JSON
        }
        const std::string_view written(text, length);
        // The text decides, not the kind: 18446744073709551616 has no fraction or exponent but is
        // read as Real, and must go on to become null.
        if (written.find_first_of(".eE") != std::string_view::npos) {
            return _document.Double(number.realValue);
        }
        switch (number.kind) {
        case NumberReading::Kind::Int:
            return _document.Int(number.intValue);
        case NumberReading::Kind::Uint:
            return _document.Uint(number.uintValue);
        case NumberReading::Kind::Wide:
        case NumberReading::Kind::Real: // a whole number beyond 64 bits
            return _document.Null();
        }
        return _document.Null();
    }

    bool Null() { return _document.Null(); }
    bool Bool(bool value) { return _document.Bool(value); }
    // Numbers arrive as RawNumber; these complete the handler.
    bool Int(int value) { return _document.Int(value); }
    bool Uint(unsigned value) { return _document.Uint(value); }
    bool Int64(int64_t value) { return _document.Int64(value); }
    bool Uint64(uint64_t value) { return _document.Uint64(value); }
    bool Double(double value) { return _document.Double(value); }
    // The copy flag must reach the document: the reader's decoded text is in a temporary buffer,
    // and the stored string has to outlive it.
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        return _document.String(text, length, copy);
    }
    bool StartObject() { return _document.StartObject(); }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) {
        return _document.Key(text, length, copy);
    }
    bool EndObject(rapidjson::SizeType members) { return _document.EndObject(members); }
    bool StartArray() { return _document.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) { return _document.EndArray(elements); }

private:
    rapidjson::Document& _document;
};

// Parses content into document; false (logged) when it is not valid JSON. The iterative
// parser keeps deep nesting off the call stack.
bool parseDocument(const std::string& content, rapidjson::Document& document, const char* source) {
    rapidjson::ParseResult result;
    auto parse = [&content, &result](rapidjson::Document& target) {
        rapidjson::Reader reader(nullptr, kParseStackCapacity);
        rapidjson::MemoryStream memory(content.data(), content.size());
        // This stream skips a UTF-8 byte order mark at the start, which the reader would otherwise
        // reject as an invalid value.
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(memory);
        ExactNumbers handler(target);
        result =
            reader.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag>(
                input, handler);
        return !result.IsError();
    };
    // Populate moves the finished root into the document only when parse returns true; after a
    // failure the document keeps its previous value.
    document.Populate(parse);
    if (result.IsError()) {
        engine::logError(kTag,
                         "%s is not valid JSON (error %d at offset %zu); using an empty "
                         "value",
                         source, static_cast<int>(result.Code()), result.Offset());
        return false;
    }
    return true;
}

// Both failures give an empty map, which a caller cannot tell from a text of {}; only the log
// shows the difference.
engine::ValueMap parseMap(const std::string& content, const std::string& source) {
    rapidjson::Document document(nullptr, kParseStackCapacity);
    if (!parseDocument(content, document, source.c_str())) {
        return {};
    }
    if (!document.IsObject()) {
        engine::logError(kTag, "%s holds JSON whose root is not an object; using an empty map",
                         source.c_str());
        return {};
    }
    return JsonUtils::parseValueFromJsonValue(document).asValueMap();
}

} // namespace

// Copies the text into the document's allocator, so that the member stays valid after the
// std::string is gone. The allocator must be that of the document which receives the value.
rapidjson::Value JsonUtils::makeKey(const std::string& key,
                                    rapidjson::Document::AllocatorType& allocator) {
    return rapidjson::Value(key.data(), static_cast<rapidjson::SizeType>(key.size()), allocator);
}

// A missing member gives 0 silently, one of another kind gives 0 with a warning. The value must
// fit a signed 32-bit integer: 3000000000 gives 0 here, though the conversion to engine values
// wraps it to -1294967296.
int JsonUtils::getIntMember(const std::string& key, const rapidjson::Document& document) {
    const rapidjson::Value* value = findMember(key, document);
    if (!value) {
        return 0;
    }
    if (!value->IsInt()) {
        logWrongKind(key, "a 32-bit integer");
        return 0;
    }
    return value->GetInt();
}

// Only the JSON literal true counts: 1, the text "true", null and a missing member all give false,
// without a warning.
bool JsonUtils::getBoolMember(const std::string& key, const rapidjson::Document& document) {
    const rapidjson::Value* value = findMember(key, document);
    return value && value->IsTrue();
}

double JsonUtils::getDoubleMember(const std::string& key, const rapidjson::Document& document) {
    const rapidjson::Value* value = findMember(key, document);
    if (!value) {
        return 0.0;
    }
    if (!value->IsNumber()) {
        logWrongKind(key, "a number");
        return 0.0;
    }
    return value->GetDouble();
}

std::string JsonUtils::getStringMember(const std::string& key,
                                       const rapidjson::Document& document) {
    const rapidjson::Value* value = findMember(key, document);
    if (!value) {
        return std::string();
    }
    if (!value->IsString()) {
        logWrongKind(key, "a text");
        return std::string();
    }
    return std::string(value->GetString(), value->GetStringLength());
}

namespace {

// A fresh document has a null root and becomes an object on the first member; any other root that
// is not an object is left as it is. AddMember appends without looking for the name, so adding a
// key twice keeps both members, and findMember returns the first.
void addToRoot(const std::string& key, rapidjson::Value&& value, rapidjson::Document& document) {
    if (document.IsNull()) {
        document.SetObject();
    }
    if (!document.IsObject()) {
        engine::logError(kTag, "cannot add member \"%s\": the document's root is not an object",
                         key.c_str());
        return;
    }
    auto& allocator = document.GetAllocator();
    document.AddMember(JsonUtils::makeKey(key, allocator), value, allocator);
}

} // namespace

void JsonUtils::addMember(const std::string& key, bool value, rapidjson::Document& document) {
    addToRoot(key, rapidjson::Value(value), document);
}

void JsonUtils::addMember(const std::string& key, int value, rapidjson::Document& document) {
    addToRoot(key, rapidjson::Value(value), document);
}

void JsonUtils::addMember(const std::string& key, double value, rapidjson::Document& document) {
    addToRoot(key, rapidjson::Value(value), document);
}

void JsonUtils::addMember(const std::string& key, const std::string& value,
                          rapidjson::Document& document) {
    addToRoot(key, makeKey(value, document.GetAllocator()), document);
}

// Without this overload a string literal would pick the bool one, as pointer to bool is a built-in
// conversion and pointer to std::string is not. A null pointer is stored as an empty text.
void JsonUtils::addMember(const std::string& key, const char* value,
                          rapidjson::Document& document) {
    addMember(key, std::string(value ? value : ""), document);
}

engine::Value JsonUtils::parseValueFromJsonValue(const rapidjson::Value& json) {
    return Converter().convert(json, 0);
}

engine::ValueMap JsonUtils::parseValueMapFromJsonFile(const std::string& path) {
    auto& files = engine::FileUtils::getInstance();
    // Checked first so that a missing file gets its own message rather than a parse error.
    if (!files.isFileExist(path)) {
        engine::logError(kTag, "JSON file %s not found; using an empty map", path.c_str());
        return {};
    }
    return parseMap(files.getStringFromFile(path), path);
}

engine::ValueMap JsonUtils::parseValueMapFromJsonContent(const std::string& content) {
    return parseMap(content, "the text");
}

// The counterpart of parseMap for a root array; an object root such as {"a":1} gives an empty
// vector and an error in the log.
engine::ValueVector JsonUtils::parseValueVectorFromJsonContent(const std::string& content) {
    rapidjson::Document document(nullptr, kParseStackCapacity);
    if (!parseDocument(content, document, "the text")) {
        return {};
    }
    if (!document.IsArray()) {
        engine::logError(kTag, "JSON text whose root is not an array; using an empty vector");
        return {};
    }
    return parseValueFromJsonValue(document).asValueVector();
}

} // namespace brimwell
