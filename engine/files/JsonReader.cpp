// Parsing through a handler that counts nesting and reads each number from its own text.
#include "engine/files/JsonReader.h"

#include "engine/base/Log.h"

#include <cstdint>
#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <string_view>

namespace engine {

namespace {

// The parse stack the reader starts with (bytes); it grows on the heap when a text needs more.
constexpr size_t kParseStackCapacity = 1024;

// What RapidJSON makes of one number's text.
struct NumberReading : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, NumberReading> {
    enum class Kind { Int, Uint, Int64, Uint64, Real };
    Kind kind = Kind::Real;
    int64_t signedValue = 0;
    uint64_t unsignedValue = 0;
    double realValue = 0.0;

    bool Int(int value) { return whole(Kind::Int, value); }
    bool Uint(unsigned value) { return wholeUnsigned(Kind::Uint, value); }
    bool Int64(int64_t value) { return whole(Kind::Int64, value); }
    bool Uint64(uint64_t value) { return wholeUnsigned(Kind::Uint64, value); }
    bool Double(double value) {
        kind = Kind::Real;
        realValue = value;
        return true;
    }
    bool whole(Kind of, int64_t value) {
        kind = of;
        signedValue = value;
        return true;
    }
    bool wholeUnsigned(Kind of, uint64_t value) {
        kind = of;
        unsignedValue = value;
        return true;
    }
};

// Hands the parser's events on to the document, refusing to go deeper than kMaxJsonNesting
// and reading every number from its own text: RapidJSON turns a whole number too wide for 64
// bits into a rounded real, which this reader gives as null instead.
class CheckedHandler {
public:
    explicit CheckedHandler(rapidjson::Document& document) : _document(document) {}

    bool tooDeep() const { return _tooDeep; }

    bool RawNumber(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        NumberReading number;
        rapidjson::MemoryStream memory(text, length);
        rapidjson::Reader reader;
        if (reader.Parse(memory, number).IsError())
            return false; // beyond the range of a double: the text is not usable JSON
        switch (number.kind) {
        case NumberReading::Kind::Int:
            return _document.Int(static_cast<int>(number.signedValue));
        case NumberReading::Kind::Uint:
            return _document.Uint(static_cast<unsigned>(number.unsignedValue));
        case NumberReading::Kind::Int64:
            return _document.Int64(number.signedValue);
        case NumberReading::Kind::Uint64:
            return _document.Uint64(number.unsignedValue);
        case NumberReading::Kind::Real:
            break;
        }
        const std::string_view written(text, length);
        if (written.find_first_of(".eE") == std::string_view::npos)
            return _document.Null(); // a whole number beyond 64 bits
        return _document.Double(number.realValue);
    }

    bool Null() { return _document.Null(); }
    bool Bool(bool value) { return _document.Bool(value); }
    // Numbers arrive as RawNumber; these complete the handler.
    bool Int(int value) { return _document.Int(value); }
    bool Uint(unsigned value) { return _document.Uint(value); }
    bool Int64(int64_t value) { return _document.Int64(value); }
    bool Uint64(uint64_t value) { return _document.Uint64(value); }
    bool Double(double value) { return _document.Double(value); }
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        return _document.String(text, length, copy);
    }
    bool StartObject() { return enter() && _document.StartObject(); }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) {
        return _document.Key(text, length, copy);
    }
    bool EndObject(rapidjson::SizeType members) {
        --_depth;
        return _document.EndObject(members);
    }
    bool StartArray() { return enter() && _document.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) {
        --_depth;
        return _document.EndArray(elements);
    }

private:
    bool enter() {
        _tooDeep = ++_depth > kMaxJsonNesting;
        return !_tooDeep;
    }

    rapidjson::Document& _document;
    int _depth = 0;
    bool _tooDeep = false;
};

} // namespace

bool readJson(const std::string& text, rapidjson::Document& document, std::string& error) {
    rapidjson::ParseResult result;
    bool tooDeep = false;
    auto parse = [&text, &result, &tooDeep](rapidjson::Document& target) {
        rapidjson::Reader reader(nullptr, kParseStackCapacity);
        rapidjson::MemoryStream memory(text.data(), text.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(memory);
        CheckedHandler handler(target);
        result =
            reader.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag>(
                input, handler);
        tooDeep = handler.tooDeep();
        return !result.IsError();
    };
    document.Populate(parse);
    if (!result.IsError())
        return true;
    document.SetNull();
    const std::string where = " at offset " + std::to_string(result.Offset()) + ")";
    error = tooDeep
                ? "unusable JSON (nested deeper than " + std::to_string(kMaxJsonNesting) +
                      " levels" + where
                : std::string("not JSON (") + rapidjson::GetParseError_En(result.Code()) + where;
    return false;
}

bool readJson(const std::string& text, const std::string& source, rapidjson::Document& document,
              const std::string& fallback) {
    std::string error;
    if (readJson(text, document, error))
        return true;
    logError("json", "%s: %s%s", source.c_str(), error.c_str(),
             fallback.empty() ? "" : ("; " + fallback).c_str());
    return false;
}

} // namespace engine
