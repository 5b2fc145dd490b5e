#include "engine/layout/LayoutProperties.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {
namespace {

std::optional<uint8_t> colorComponent(const rapidjson::Value& v) {
    if (!v.IsNumber()) {
        return std::nullopt;
    }
    const double d = v.GetDouble();
    if (!(d >= 0.0 && d <= 255.0)) {
        return std::nullopt;
    }
    return static_cast<uint8_t>(d);
}

} // namespace

const rapidjson::Value* LayoutProperties::raw(const char* key) const {
    auto it = _object.FindMember(key);
    return it == _object.MemberEnd() ? nullptr : &it->value;
}

void LayoutProperties::complain(const std::string& what) const {
    logError("layout", "%s: %s", _fileName.c_str(), what.c_str());
}

void LayoutProperties::wrongType(const char* key, const char* expected) const {
    complain(std::string("property \"") + key + "\" must be " + expected + "; ignored");
}

std::optional<std::string> LayoutProperties::getString(const char* key) const {
    const rapidjson::Value* v = raw(key);
    if (!v) {
        return std::nullopt;
    }
    if (!v->IsString()) {
        wrongType(key, "a text");
        return std::nullopt;
    }
    return std::string(v->GetString(), v->GetStringLength());
}

std::optional<int> LayoutProperties::getInt(const char* key) const {
    const rapidjson::Value* v = raw(key);
    if (!v) {
        return std::nullopt;
    }
    if (!v->IsInt()) {
        wrongType(key, "a whole number");
        return std::nullopt;
    }
    return v->GetInt();
}

std::optional<float> LayoutProperties::getFloat(const char* key) const {
    const rapidjson::Value* v = raw(key);
    if (!v) {
        return std::nullopt;
    }
    if (!v->IsNumber()) {
        wrongType(key, "a number");
        return std::nullopt;
    }
    return static_cast<float>(v->GetDouble());
}

std::optional<bool> LayoutProperties::getBool(const char* key) const {
    const rapidjson::Value* v = raw(key);
    if (!v) {
        return std::nullopt;
    }
    if (!v->IsBool()) {
        wrongType(key, "true or false");
        return std::nullopt;
    }
    return v->GetBool();
}

std::optional<Vec2> LayoutProperties::getPair(const char* key) const {
    const rapidjson::Value* v = raw(key);
    if (!v) {
        return std::nullopt;
    }
    if (!v->IsArray() || v->Size() != 2 || !(*v)[0].IsNumber() || !(*v)[1].IsNumber()) {
        wrongType(key, "a pair of numbers");
        return std::nullopt;
    }
    return Vec2(static_cast<float>((*v)[0].GetDouble()), static_cast<float>((*v)[1].GetDouble()));
}

std::optional<Vec2> LayoutProperties::getNumberOrPair(const char* key) const {
    const rapidjson::Value* v = raw(key);
    if (v && v->IsNumber()) {
        const float n = static_cast<float>(v->GetDouble());
        return Vec2(n, n);
    }
    return getPair(key);
}

std::optional<Color3B> LayoutProperties::getColor3(const char* key) const {
    const rapidjson::Value* v = raw(key);
    if (!v) {
        return std::nullopt;
    }
    if (v->IsArray() && v->Size() == 3) {
        auto r = colorComponent((*v)[0]), g = colorComponent((*v)[1]), b = colorComponent((*v)[2]);
        if (r && g && b) {
            return Color3B(*r, *g, *b);
        }
    }
    wrongType(key, "[r, g, b] with components 0-255");
    return std::nullopt;
}

std::optional<Color4B> LayoutProperties::getColor4(const char* key) const {
    const rapidjson::Value* v = raw(key);
    if (!v) {
        return std::nullopt;
    }
    if (v->IsArray() && v->Size() == 4) {
        auto r = colorComponent((*v)[0]), g = colorComponent((*v)[1]), b = colorComponent((*v)[2]),
             a = colorComponent((*v)[3]);
        if (r && g && b && a) {
            return Color4B(*r, *g, *b, *a);
        }
    }
    wrongType(key, "[r, g, b, a] with components 0-255");
    return std::nullopt;
}

std::pair<bool, bool> LayoutProperties::getUnits(const char* key) const {
    const rapidjson::Value* v = raw(key);
    if (!v) {
        return {false, false};
    }
    auto unit = [](const rapidjson::Value& u) -> std::optional<bool> {
        if (!u.IsString()) {
            return std::nullopt;
        }
        const std::string s(u.GetString(), u.GetStringLength());
        if (s == "points") {
            return false;
        }
        if (s == "fraction") {
            return true;
        }
        return std::nullopt;
    };
    if (auto both = unit(*v)) {
        return {*both, *both};
    }
    if (v->IsArray() && v->Size() == 2) {
        auto x = unit((*v)[0]), y = unit((*v)[1]);
        if (x && y) {
            return {*x, *y};
        }
    }
    wrongType(key, "\"points\", \"fraction\" or a pair of them");
    return {false, false};
}

} // namespace engine
