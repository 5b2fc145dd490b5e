// Fuzz target: any bytes read as a property list give a value or an error, never a crash,
// and whatever parses writes back out and parses to the same value.
#include "engine/base/Value.h"
#include "engine/files/PropertyList.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Value equality in which a NaN equals a NaN: "<real>nan</real>" is written back as "nan",
// and a value that never equals itself must not count as a failed round trip.
bool sameValue(const engine::Value& a, const engine::Value& b) {
    using Type = engine::Value::Type;
    if (a.getType() != b.getType())
        return false;
    switch (a.getType()) {
    case Type::DOUBLE:
        return (std::isnan(a.asDouble()) && std::isnan(b.asDouble())) ||
               a.asDouble() == b.asDouble();
    case Type::VECTOR: {
        const engine::ValueVector& left = a.asValueVector();
        const engine::ValueVector& right = b.asValueVector();
        if (left.size() != right.size())
            return false;
        for (size_t i = 0; i < left.size(); ++i) {
            if (!sameValue(left[i], right[i]))
                return false;
        }
        return true;
    }
    case Type::MAP: {
        const engine::ValueMap& left = a.asValueMap();
        const engine::ValueMap& right = b.asValueMap();
        if (left.size() != right.size())
            return false;
        for (const auto& [key, item] : left) {
            const auto other = right.find(key);
            if (other == right.end() || !sameValue(item, other->second))
                return false;
        }
        return true;
    }
    default:
        return a == b;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Value value;
    std::string error;
    if (!engine::PropertyList::parse(text, value, error)) {
        return 0;
    }
    engine::Value again;
    if (!engine::PropertyList::parse(engine::PropertyList::write(value), again, error) ||
        !sameValue(again, value)) {
        std::abort(); // a value that does not survive its own round trip
    }
    return 0;
}
