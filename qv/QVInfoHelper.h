// qv::setInfoHelper / qv::getInfoHelper: typed access to one key of the settings store. Every
// write flushes the store to its file at once; reads never flush. Supported value types: bool,
// int, float, std::string and enumerations (stored as their integer value).
#pragma once

#include <string>
#include <type_traits>

namespace qv {

namespace detail {
void writeStored(const char* key, bool value);
void writeStored(const char* key, int value);
void writeStored(const char* key, float value);
void writeStored(const char* key, const std::string& value);

bool readStored(const char* key, bool defaultValue);
int readStored(const char* key, int defaultValue);
float readStored(const char* key, float defaultValue);
std::string readStored(const char* key, const std::string& defaultValue);

template <typename T>
constexpr bool isStorable =
    std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
    std::is_same_v<T, std::string> || std::is_enum_v<T>;
} // namespace detail

template <typename T>
void setInfoHelper(const char* key, const T& value) {
    static_assert(detail::isStorable<T>, "stored values are bool, int, float, text or enums");
    if constexpr (std::is_enum_v<T>) {
        detail::writeStored(key, static_cast<int>(value));
    } else {
        detail::writeStored(key, value);
    }
}

template <typename T>
T getInfoHelper(const char* key, const T& defaultValue) {
    static_assert(detail::isStorable<T>, "stored values are bool, int, float, text or enums");
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(detail::readStored(key, static_cast<int>(defaultValue)));
    } else {
        return detail::readStored(key, defaultValue);
    }
}

} // namespace qv
