// The settings-store side of qv::setInfoHelper / qv::getInfoHelper.
#include "qv/QVInfoHelper.h"

#include "engine/files/SettingsStore.h"

namespace qv::detail {

namespace {
engine::SettingsStore& store() {
    return engine::SettingsStore::getInstance();
}
} // namespace

// Overloads are picked by type. A string literal passed directly would land here, since pointer to
// bool beats the conversion to std::string; setInfoHelper() avoids that by passing its exact value
// type.
void writeStored(const char* key, bool value) {
    store().setBoolForKey(key, value);
    store().flush();
}

// Enumerations arrive here too, cast to int by setInfoHelper().
void writeStored(const char* key, int value) {
    store().setIntegerForKey(key, value);
    store().flush();
}

void writeStored(const char* key, float value) {
    store().setFloatForKey(key, value);
    store().flush();
}

void writeStored(const char* key, const std::string& value) {
    store().setStringForKey(key, value);
    store().flush();
}

bool readStored(const char* key, bool defaultValue) {
    return store().getBoolForKey(key, defaultValue);
}

// For an enumeration the default is cast to int on the way in and the result cast back, with no
// check that it names an enumerator.
int readStored(const char* key, int defaultValue) {
    return store().getIntegerForKey(key, defaultValue);
}

float readStored(const char* key, float defaultValue) {
    return store().getFloatForKey(key, defaultValue);
}

std::string readStored(const char* key, const std::string& defaultValue) {
    return store().getStringForKey(key, defaultValue);
}

} // namespace qv::detail
