// engine::Value: storage, conversions and the debugging description.
#include "engine/base/Value.h"

#include "engine/base/FloatText.h"
#include "engine/base/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// The static outlives every call, so asValueVector() can return a reference even when the value
// holds no list.
const ValueVector& emptyVector() {
    static const ValueVector empty;
    return empty;
}

const ValueMap& emptyMap() {
    static const ValueMap empty;
    return empty;
}

// The leading number of a text (locale-independent), 0 when there is none.
double parseDouble(const std::string& text) {
    const std::string_view view = trimmedNumberText(text);
    double result = 0.0;
    return readDouble(view.data(), view.data() + view.size(), result).status == std::errc() ? result
                                                                                            : 0.0;
}

int clampToInt(double value) {
    // NaN compares false with both bounds below and would reach the cast, which is undefined for
    // it.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    // Only values strictly inside the int range get here, so the cast is defined; it drops the
    // fraction, 2.9 giving 2 and -2.9 giving -2.
    return static_cast<int>(value);
}

std::string lowercase(std::string_view text) {
    std::string result(text);
    // The parameter is unsigned char because std::tolower is undefined for the negative values a
    // plain char can have.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// Shortest text that reads back as the same double.
std::string formatDouble(double value) {
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    return shortestText(value);
}

void appendQuoted(std::string& out, const std::string& text) {
    out += '"';
    for (char c : text) {
        // A quote or backslash gets a backslash in front and is then copied by the last line of
        // the loop; a line end is replaced by two characters, so a quoted text stays on one line.
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    out += '"';
}

} // namespace

const Value Value::Null;

Value::Value() = default;
Value::Value(bool v) : _type(Type::BOOLEAN), _bool(v) {}
Value::Value(int v) : _type(Type::INTEGER), _int(v) {}
// A float is widened to double and keeps its own rounding, so Value(0.1f) and Value(0.1) are not
// equal.
Value::Value(float v) : _type(Type::DOUBLE), _double(v) {}
Value::Value(double v) : _type(Type::DOUBLE), _double(v) {}
// A null pointer gives an empty STRING, not a null value.
Value::Value(const char* v) : Value(std::string(v ? v : "")) {}
Value::Value(std::string v)
    : _type(Type::STRING), _string(std::make_unique<std::string>(std::move(v))) {}
Value::Value(ValueVector v)
    : _type(Type::VECTOR), _vector(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : _type(Type::MAP), _map(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& other) {
    copyFrom(other);
}

Value::Value(Value&& other) noexcept
    : _type(other._type), _bool(other._bool), _int(other._int), _double(other._double),
      _string(std::move(other._string)), _vector(std::move(other._vector)),
      _map(std::move(other._map)) {
    // Moving the pointers out leaves other's kind unchanged, so it must be cleared: a STRING
    // without its text would make asString() dereference null.
    other.clear();
}

Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    // Copying before anything is changed also means that a failed allocation leaves this value as
    // it was.
    if (this != &other) {
        // Copy first: other may live inside this value's own list or map.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        // Take other's parts before dropping ours, as other may be held inside them.
        Type type = other._type;
        bool truth = other._bool;
        int whole = other._int;
        double real = other._double;
        auto text = std::move(other._string);
        auto vector = std::move(other._vector);
        auto map = std::move(other._map);
        // This must come before our own containers are replaced: when other is an element of our
        // list, the assignment to _vector destroys it, and it may not be touched after that.
        other.clear();
        _type = type;
        _bool = truth;
        _int = whole;
        _double = real;
        _string = std::move(text);
        _vector = std::move(vector);
        _map = std::move(map);
    }
    return *this;
}

// Kind and contents go together. The rest of the class relies on the pointer that matches _type
// being set, and dereferences it without a test.
void Value::clear() {
    _type = Type::NONE;
    _bool = false;
    _int = 0;
    _double = 0.0;
    _string.reset();
    _vector.reset();
    _map.reset();
}

// A deep copy: copying the list or map copies each Value in it, which comes back here for the
// nested levels. The two values share nothing afterwards.
void Value::copyFrom(const Value& other) {
    _type = other._type;
    _bool = other._bool;
    _int = other._int;
    _double = other._double;
    _string = other._string ? std::make_unique<std::string>(*other._string) : nullptr;
    _vector = other._vector ? std::make_unique<ValueVector>(*other._vector) : nullptr;
    _map = other._map ? std::make_unique<ValueMap>(*other._map) : nullptr;
}

bool Value::asBool() const {
    switch (_type) {
    case Type::BOOLEAN:
        return _bool;
    case Type::INTEGER:
        return _int != 0;
    case Type::DOUBLE:
        return _double != 0.0;
    case Type::STRING: {
        // The words are tried before the number, in any case and with blanks around them: " Yes "
        // is true, "0.0" is false, and a text with no number reads as 0 and so is false.
        const std::string text = lowercase(trimmedNumberText(*_string));
        if (text == "true" || text == "yes")
            return true;
        if (text == "false" || text == "no")
            return false;
        return parseDouble(text) != 0.0;
    }
    default:
        return false;
    }
}

int Value::asInt() const {
    switch (_type) {
    case Type::BOOLEAN:
        return _bool ? 1 : 0;
    case Type::INTEGER:
        return _int;
    case Type::DOUBLE:
        return clampToInt(_double);
    case Type::STRING: {
        const std::string text = lowercase(trimmedNumberText(*_string));
        if (text == "true")
            return 1;
        // The text goes through double, so a fraction is cut and a large number is clamped: "2.9"
        // gives 2 and "3000000000" the largest int.
        return clampToInt(parseDouble(text));
    }
    default:
        return 0;
    }
}

float Value::asFloat() const {
    // Going through asDouble() gives every kind the same rules. A float cannot hold every int, so
    // 16777217 becomes 16777216.
    return static_cast<float>(asDouble());
}

double Value::asDouble() const {
    switch (_type) {
    case Type::BOOLEAN:
        return _bool ? 1.0 : 0.0;
    case Type::INTEGER:
        return _int;
    case Type::DOUBLE:
        return _double;
    case Type::STRING: {
        if (lowercase(trimmedNumberText(*_string)) == "true")
            return 1.0;
        return parseDouble(*_string);
    }
    default:
        return 0.0;
    }
}

std::string Value::asString() const {
    switch (_type) {
    case Type::BOOLEAN:
        return _bool ? "true" : "false";
    case Type::INTEGER:
        return std::to_string(_int);
    case Type::DOUBLE:
        return formatDouble(_double);
    case Type::STRING:
        return *_string;
    // Null, lists and maps have no text form here; getDescription() is the way to print them.
    default:
        return std::string();
    }
}

// The reference points into this value, or to the shared empty list, so it must not be kept once
// the value is assigned to or destroyed.
const ValueVector& Value::asValueVector() const {
    return _type == Type::VECTOR ? *_vector : emptyVector();
}

const ValueMap& Value::asValueMap() const {
    return _type == Type::MAP ? *_map : emptyMap();
}

bool Value::operator==(const Value& other) const {
    // With the kinds equal, both sides hold the same pointer, so the cases below can dereference
    // without a test.
    if (_type != other._type)
        return false;
    switch (_type) {
    case Type::NONE:
        return true;
    case Type::BOOLEAN:
        return _bool == other._bool;
    case Type::INTEGER:
        return _int == other._int;
    case Type::DOUBLE:
        // NaN is unequal to itself, so a value holding NaN differs even from its own copy.
        return _double == other._double;
    case Type::STRING:
        return *_string == *other._string;
    case Type::VECTOR:
        return *_vector == *other._vector;
    case Type::MAP:
        return *_map == *other._map;
    }
    return false;
}

std::string Value::getDescription() const {
    std::string out;
    describeInto(out, 0);
    return out;
}

// Appends to out from wherever the line stands; the caller has already written the indent or the
// key. Entries are indented by (depth + 1) * 2 spaces and the closing bracket by depth * 2, so a
// list inside a list has its entries at 4 and its bracket at 2.
void Value::describeInto(std::string& out, int depth) const {
    const std::string indent(static_cast<size_t>(depth + 1) * 2, ' ');
    const std::string closingIndent(static_cast<size_t>(depth) * 2, ' ');
    switch (_type) {
    case Type::NONE:
        out += "null";
        break;
    case Type::STRING:
        appendQuoted(out, *_string);
        break;
    case Type::VECTOR:
        if (_vector->empty()) {
            out += "[]";
            break;
        }
        out += "[\n";
        for (size_t i = 0; i < _vector->size(); ++i) {
            out += indent;
            (*_vector)[i].describeInto(out, depth + 1);
            out += i + 1 < _vector->size() ? ",\n" : "\n";
        }
        out += closingIndent + "]";
        break;
    case Type::MAP: {
        if (_map->empty()) {
            out += "{}";
            break;
        }
        out += "{\n";
        // Map iterators carry no position, so entries are counted to leave the comma off the last
        // one.
        size_t index = 0;
        for (const auto& [key, value] : *_map) {
            out += indent;
            appendQuoted(out, key);
            out += ": ";
            value.describeInto(out, depth + 1);
            out += ++index < _map->size() ? ",\n" : "\n";
        }
        out += closingIndent + "}";
        break;
    }
    default:
        // Truth values and numbers arrive here and are written without quotes, which tells 12 from
        // the text "12".
        out += asString();
        break;
    }
}

} // namespace engine
