// What a loader needs while it reads one node: the file being read (for log lines) and typed
// access to the node's properties, where a property of the wrong type is logged and ignored.
#pragma once

#include "engine/base/Value.h"
#include "engine/math/Color.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <optional>
#include <string>

namespace engine {

class LayoutReader;

class LayoutProperties {
public:
    LayoutProperties(const ValueMap& object, const std::string& fileName)
        : _object(object), _fileName(fileName) {}

    bool has(const char* key) const { return _object.count(key) != 0; }
    // The value under key as read from the file, or null when there is none.
    const Value* raw(const char* key) const;
    // Each getter returns nothing when the key is absent, and logs one line and returns
    // nothing when it holds the wrong type.
    std::optional<std::string> getString(const char* key) const;
    std::optional<int> getInt(const char* key) const;
    std::optional<float> getFloat(const char* key) const;
    std::optional<bool> getBool(const char* key) const;
    // [x, y]
    std::optional<Vec2> getPair(const char* key) const;
    // A number n as (n, n) or a pair.
    std::optional<Vec2> getNumberOrPair(const char* key) const;
    std::optional<Color3B> getColor3(const char* key) const;
    std::optional<Color4B> getColor4(const char* key) const;
    // "points" / "fraction", or a pair of them: true per axis for fraction.
    std::pair<bool, bool> getUnits(const char* key) const;

    // Logs "layout <file>: <what>".
    void complain(const std::string& what) const;
    const std::string& fileName() const { return _fileName; }
    const ValueMap& object() const { return _object; }

private:
    void wrongType(const char* key, const char* expected) const;

    const ValueMap& _object;
    const std::string& _fileName;
};

} // namespace engine
