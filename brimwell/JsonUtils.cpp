// Member access over RapidJSON documents; parsing and conversion are the engine's.
#include "brimwell/JsonUtils.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/JsonReader.h"
#include "engine/files/JsonToValue.h"

namespace brimwell {

namespace {

const char* const kTag = "json";

// RapidJSON's FindMember may only be called on an object, hence the root check. The key is
// borrowed with its length, not copied, and the result points into the document, so it must be
// used before the document changes.
const rapidjson::Value* findMember(const std::string& key, const rapidjson::Document& document) {
    if (!document.IsObject()) {
        return nullptr;
    }
    auto member = document.FindMember(rapidjson::StringRef(key.data(), key.size()));
    return member == document.MemberEnd() ? nullptr : &member->value;
}

// Called only for a member that exists with the wrong kind; an absent member gives the default
// silently.
void logWrongKind(const std::string& key, const char* wanted) {
    engine::logWarning(kTag, "member \"%s\" is not %s; using the default", key.c_str(), wanted);
}

// source only names the input in messages: a path for files, a fixed phrase for texts in memory.
// The root is checked before conversion, so asValueMap is only asked of a converted object.
engine::ValueMap parseMap(const std::string& content, const std::string& source) {
    rapidjson::Document document;
    if (!engine::readJson(content, source, document)) {
        return {};
    }
    if (!document.IsObject()) {
        engine::logError(kTag, "%s holds JSON whose root is not an object; using an empty map",
                         source.c_str());
        return {};
    }
    return engine::jsonToValue(document).asValueMap();
}

} // namespace

// The explicit length keeps any zero characters inside the key. The copy lives in the allocator's
// memory, so the value must not outlive the document that owns it.
rapidjson::Value JsonUtils::makeKey(const std::string& key,
                                    rapidjson::Document::AllocatorType& allocator) {
    return rapidjson::Value(key.data(), static_cast<rapidjson::SizeType>(key.size()), allocator);
}

// Being a number is not enough: 3000000000 exceeds 32 signed bits and 5.0 is held as a double, so
// both are logged and give 0.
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

// Unlike the other getters, a member of the wrong kind gives false without a log line.
bool JsonUtils::getBoolMember(const std::string& key, const rapidjson::Document& document) {
    const rapidjson::Value* value = findMember(key, document);
    return value && value->IsTrue();
}

double JsonUtils::getDoubleMember(const std::string& key, const rapidjson::Document& document) {
    const rapidjson::Value* value = findMember(key, document);
    if (!value) {
        return 0.0;
    }
    // Integers pass as well, so a member written as 3 comes back as 3.0.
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
    // Built with the stored length, so a zero character inside the text does not cut it short.
    return std::string(value->GetString(), value->GetStringLength());
}

namespace {

// Shared end of the addMember overloads. A root that is neither null nor an object is logged and
// left as it was.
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
    // AddMember moves the value in and does not look for an existing name, so adding the same key
    // twice leaves two members.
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
    // makeKey serves for the text too, since it copies any string into the document's allocator.
    addToRoot(key, makeKey(value, document.GetAllocator()), document);
}

void JsonUtils::addMember(const std::string& key, const char* value,
                          rapidjson::Document& document) {
    // A null pointer is stored as an empty text, as std::string cannot be built from null. The
    // conversion also selects the std::string overload; passing the pointer on would call this one
    // again.
    addMember(key, std::string(value ? value : ""), document);
}

engine::Value JsonUtils::parseValueFromJsonValue(const rapidjson::Value& json) {
    return engine::jsonToValue(json);
}

engine::ValueMap JsonUtils::parseValueMapFromJsonFile(const std::string& path) {
    auto& files = engine::FileUtils::getInstance();
    // Checked first so that a missing file is reported as such and not as invalid JSON.
    if (!files.isFileExist(path)) {
        engine::logError(kTag, "JSON file %s not found; using an empty map", path.c_str());
        return {};
    }
    return parseMap(files.getStringFromFile(path), path);
}

engine::ValueMap JsonUtils::parseValueMapFromJsonContent(const std::string& content) {
    return parseMap(content, "the text");
}

// Follows the steps of parseMap with an array root. The text [] also gives an empty vector, but
// without a log line, so an empty result alone does not mean failure.
engine::ValueVector JsonUtils::parseValueVectorFromJsonContent(const std::string& content) {
    rapidjson::Document document;
    if (!engine::readJson(content, "the text", document)) {
        return {};
    }
    if (!document.IsArray()) {
        engine::logError(kTag, "JSON text whose root is not an array; using an empty vector");
        return {};
    }
    return engine::jsonToValue(document).asValueVector();
}

} // namespace brimwell
