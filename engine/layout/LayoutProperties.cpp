/*
 * Gives loaders typed access to the properties of one node entry. The getters find the value
 * through raw, which stays silent when the key is absent, then test its type and report a mismatch
 * through wrongType and complain. A bad property therefore costs one log line and counts as
 * absent, and the caller keeps its default.
 */
#include "engine/layout/LayoutProperties.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {
namespace {

bool isNumber(const Value& v) {
    return v.getType() == Value::Type::INTEGER || v.getType() == Value::Type::DOUBLE;
}

bool isPairOfNumbers(const Value& v) {
    const ValueVector& items = v.asValueVector();
    return v.getType() == Value::Type::VECTOR && items.size() == 2 && isNumber(items[0]) &&
           isNumber(items[1]);
}

// A fraction is cut off, not rounded: 127.9 gives 127.
std::optional<uint8_t> colorComponent(const Value& v) {
    if (!isNumber(v)) {
        return std::nullopt;
    }
    const double d = v.asDouble();
    // The range is tested before the cast, because converting a double that does not fit the
    // target type is undefined. Written this way round, the test also refuses NaN, for which both
    // comparisons are false.
    if (!(d >= 0.0 && d <= 255.0)) {
        return std::nullopt;
    }
    return static_cast<uint8_t>(d);
}

} // namespace

// The pointer leads into the map given to the constructor and is valid only while that map lives
// unchanged.
const Value* LayoutProperties::raw(const char* key) const {
    auto it = _object.find(key);
    return it == _object.end() ? nullptr : &it->second;
}

void LayoutProperties::complain(const std::string& what) const {
    logError("layout", "%s: %s", _fileName.c_str(), what.c_str());
}

void LayoutProperties::wrongType(const char* key, const char* expected) const {
    complain(std::string("property \"") + key + "\" must be " + expected + "; ignored");
}

std::optional<std::string> LayoutProperties::getString(const char* key) const {
    const Value* v = raw(key);
    if (!v) {
        return std::nullopt;
    }
    if (v->getType() != Value::Type::STRING) {
        wrongType(key, "a text");
        return std::nullopt;
    }
    return v->asString();
}

std::optional<int> LayoutProperties::getInt(const char* key) const {
    const Value* v = raw(key);
    if (!v) {
        return std::nullopt;
    }
    // Doubles are refused even when they are whole: 3.0 in a layout file arrives as a DOUBLE, and
    // so does a number too large for an int.
    if (v->getType() != Value::Type::INTEGER) {
        wrongType(key, "a whole number");
        return std::nullopt;
    }
    return v->asInt();
}

std::optional<float> LayoutProperties::getFloat(const char* key) const {
    const Value* v = raw(key);
    if (!v) {
        return std::nullopt;
    }
    if (!isNumber(*v)) {
        wrongType(key, "a number");
        return std::nullopt;
    }
    return static_cast<float>(v->asDouble());
}

std::optional<bool> LayoutProperties::getBool(const char* key) const {
    const Value* v = raw(key);
    if (!v) {
        return std::nullopt;
    }
    if (v->getType() != Value::Type::BOOLEAN) {
        wrongType(key, "true or false");
        return std::nullopt;
    }
    return v->asBool();
}

std::optional<Vec2> LayoutProperties::getPair(const char* key) const {
    const Value* v = raw(key);
    if (!v) {
        return std::nullopt;
    }
    if (!isPairOfNumbers(*v)) {
        wrongType(key, "a pair of numbers");
        return std::nullopt;
    }
    const ValueVector& pair = v->asValueVector();
    return Vec2(static_cast<float>(pair[0].asDouble()), static_cast<float>(pair[1].asDouble()));
}

std::optional<Vec2> LayoutProperties::getNumberOrPair(const char* key) const {
    const Value* v = raw(key);
    // A single number serves both axes, so 2 gives (2, 2). Everything else goes to getPair, which
    // is silent for an absent key and logs a wrong type.
    if (v && isNumber(*v)) {
        const float n = static_cast<float>(v->asDouble());
        return Vec2(n, n);
    }
    return getPair(key);
}

std::optional<Color3B> LayoutProperties::getColor3(const char* key) const {
    const Value* v = raw(key);
    if (!v) {
        return std::nullopt;
    }
    const ValueVector& items = v->asValueVector();
    if (v->getType() == Value::Type::VECTOR && items.size() == 3) {
        auto r = colorComponent(items[0]), g = colorComponent(items[1]),
             b = colorComponent(items[2]);
        // The colour is taken whole or not at all: [255, 300, 0] is refused because of its second
        // component.
        if (r && g && b) {
            return Color3B(*r, *g, *b);
        }
    }
    wrongType(key, "[r, g, b] with components 0-255");
    return std::nullopt;
}

std::optional<Color4B> LayoutProperties::getColor4(const char* key) const {
    const Value* v = raw(key);
    if (!v) {
        return std::nullopt;
    }
    const ValueVector& items = v->asValueVector();
    // Alpha must be given; a list of three components is refused here.
    if (v->getType() == Value::Type::VECTOR && items.size() == 4) {
        auto r = colorComponent(items[0]), g = colorComponent(items[1]),
             b = colorComponent(items[2]), a = colorComponent(items[3]);
        if (r && g && b && a) {
            return Color4B(*r, *g, *b, *a);
        }
    }
    wrongType(key, "[r, g, b, a] with components 0-255");
    return std::nullopt;
}

// Points on both axes is the answer for an absent key as well as for a wrong value, so the caller
// needs no case for failure.
std::pair<bool, bool> LayoutProperties::getUnits(const char* key) const {
    const Value* v = raw(key);
    if (!v) {
        return {false, false};
    }
    // The optional tells an unknown word (empty) from "points" (holding false).
    auto unit = [](const Value& u) -> std::optional<bool> {
        if (u.getType() != Value::Type::STRING) {
            return std::nullopt;
        }
        const std::string s = u.asString();
        if (s == "points") {
            return false;
        }
        if (s == "fraction") {
            return true;
        }
        return std::nullopt;
    };
    // This asks whether a unit was recognised, not which one: "points" enters the branch too and
    // gives {false, false}. A list is not a text, so it falls through to the pair below.
    if (auto both = unit(*v)) {
        return {*both, *both};
    }
    const ValueVector& items = v->asValueVector();
    if (v->getType() == Value::Type::VECTOR && items.size() == 2) {
        auto x = unit(items[0]), y = unit(items[1]);
        // As above, both must be recognised, whatever they hold: ["points", "fraction"] gives
        // {false, true}.
        if (x && y) {
            return {*x, *y};
        }
    }
    wrongType(key, "\"points\", \"fraction\" or a pair of them");
    return {false, false};
}

} // namespace engine
