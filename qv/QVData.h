// qv::QVData: a typed value bound to one settings key, with the default read while the key has
// never been written. It caches nothing: every get() reads the store, every set() writes
// through and flushes.
#pragma once

#include "qv/QVInfoHelper.h"

#include <string>
#include <utility>

namespace qv {

namespace detail {
class QVDataBase {
public:
    explicit QVDataBase(std::string key) : _key(std::move(key)) {}
    const std::string& getKey() const { return _key; }

private:
    std::string _key;
};
} // namespace detail

template <typename T>
class QVData : public detail::QVDataBase {
public:
    QVData(std::string key, T defaultValue)
        : QVDataBase(std::move(key)), _defaultValue(std::move(defaultValue)) {}

    T get() const { return getInfoHelper<T>(getKey().c_str(), _defaultValue); }
    void set(const T& value) const { setInfoHelper<T>(getKey().c_str(), value); }
    const T& getDefault() const { return _defaultValue; }

private:
    T _defaultValue;
};

} // namespace qv
