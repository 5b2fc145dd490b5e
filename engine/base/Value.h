// The engine's generic value: null, a truth value, a whole number, a real number, a text, a
// list of values or a text-keyed map of values. Property lists and JSON documents are read
// into it, and stored settings are read back through its conversions.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Value;

using ValueVector = std::vector<Value>;
// Ordered by key so that every file written from a map has the same bytes for the same map.
using ValueMap = std::map<std::string, Value>;

class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, DOUBLE, STRING, VECTOR, MAP };

    // A shared null value, returned by lookups that find nothing.
    static const Value Null;

    Value();
    explicit Value(bool v);
    explicit Value(int v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(const char* v);
    explicit Value(std::string v);
    explicit Value(ValueVector v);
    explicit Value(ValueMap v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    ~Value();
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::NONE; }

    // Conversions. A number or a truth value converts to any scalar kind; a text converts
    // when it holds a number ("12" → 12, " 2.5" → 2.5, "true"/"false" for truth values);
    // anything else gives 0, false or the empty text. Reals are cut towards zero and
    // clamped into the int range by asInt.
    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    // The list or map held; a shared empty one for every other kind.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;

    // Same kind and same contents (an INTEGER 1 is not equal to a DOUBLE 1.0).
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    // A readable, indented rendering for logs and test failures.
    std::string getDescription() const;

private:
    void clear();
    void copyFrom(const Value& other);
    void describeInto(std::string& out, int depth) const;

    Type _type = Type::NONE;
    bool _bool = false;
    int _int = 0;
    double _double = 0.0;
    // Texts, lists and maps live on the heap so that a Value stays small and the container
    // types may be declared before Value is complete.
    std::unique_ptr<std::string> _string;
    std::unique_ptr<ValueVector> _vector;
    std::unique_ptr<ValueMap> _map;
};

} // namespace engine
