// The settings store: a property-list dict in the writable folder, loaded once and
// rewritten whole by every flush.
#include "engine/files/SettingsStore.h"

#include "engine/base/Log.h"
#include "engine/files/PropertyList.h"
#include "engine/files/SetAside.h"
#include "engine/files/XmlText.h"
#include "engine/platform/ClockSource.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformRevision.h"

namespace engine {

SettingsStore& SettingsStore::getInstance() {
    static SettingsStore instance;
    return instance;
}

void SettingsStore::open(const std::string& folder) {
    close();
    FileSystem& files = Platform::files();
    std::string base = folder.empty() ? files.writableFolder() : folder;
    if (!base.empty() && base.back() != '/')
        base += '/';
    _filePath = base + kFileName;
    _open = true;

    // A temporary file left by a flush that never reached its rename is incomplete or at
    // best as new as values the player never saw saved: the last complete file wins.
    if (const int removed = files.removeUnfinishedWrites(_filePath))
        logInfo("settings", "removed %d unfinished settings file(s) beside %s", removed,
                _filePath.c_str());
    if (!files.exists(_filePath))
        return;

    std::vector<uint8_t> bytes;
    std::string error;
    if (!files.isFile(_filePath))
        error = "it is not a file"; // a folder would make every flush fail
    else if (readValues(files, bytes, error))
        return;
    const std::string aside = setAsideCorruptFile(_filePath, bytes);
    const std::string kept = aside.empty() ? "it could not be moved aside" : "moved to " + aside;
    logError("settings", "settings file %s is corrupt (%s); %s; using defaults", _filePath.c_str(),
             error.c_str(), kept.c_str());
}

bool SettingsStore::readValues(FileSystem& files, std::vector<uint8_t>& bytes, std::string& error) {
    if (!files.readBytes(_filePath, bytes)) {
        error = "it cannot be read";
        return false;
    }
    Value root;
    if (!PropertyList::parse(std::string(bytes.begin(), bytes.end()), root, error))
        return false;
    if (root.getType() != Value::Type::MAP) {
        error = "it holds no dict";
        return false;
    }
    _values = root.asValueMap();
    return true;
}

void SettingsStore::close() {
    _values.clear();
    _filePath.clear();
    _open = false;
    _followsPlatform = false;
}

void SettingsStore::ensureOpen() {
    if (_open && (!_followsPlatform || _platformRevision == platformRevision()))
        return;
    if (_open) {
        // Only a new writable folder moves the store; values not yet flushed are then
        // left behind with the file system they were meant for.
        _platformRevision = platformRevision();
        const std::string folder = Platform::files().writableFolder();
        if (_filePath == folder + kFileName)
            return;
        logInfo("settings", "writable folder is now %s; reading the settings there",
                folder.c_str());
    }
    open();
    _followsPlatform = true;
    _platformRevision = platformRevision();
}

const Value* SettingsStore::find(const std::string& key) {
    ensureOpen();
    // A key set with characters the file cannot hold was stored mapped; so is the lookup.
    const auto found = _values.find(isXmlText(key) ? key : toXmlText(key));
    return found == _values.end() ? nullptr : &found->second;
}

void SettingsStore::set(const std::string& key, Value value) {
    ensureOpen();
    // The file holds only what XML can carry (XmlText.h); anything else is kept with U+FFFD
    // in its place rather than written into a file the next start would refuse.
    const bool keyFits = isXmlText(key);
    const bool textFits = value.getType() != Value::Type::STRING || isXmlText(value.asString());
    const std::string storedKey = keyFits ? key : toXmlText(key);
    if (!textFits)
        value = Value(toXmlText(value.asString()));
    if (!keyFits || !textFits)
        logWarning("settings",
                   "the %s of \"%s\" holds characters a settings file cannot keep; they are "
                   "stored as U+FFFD",
                   keyFits    ? "text"
                   : textFits ? "key"
                              : "key and text",
                   storedKey.c_str());
    _values[storedKey] = std::move(value);
}

bool SettingsStore::getBoolForKey(const std::string& key, bool defaultValue) {
    const Value* value = find(key);
    return value ? value->asBool() : defaultValue;
}

int SettingsStore::getIntegerForKey(const std::string& key, int defaultValue) {
    const Value* value = find(key);
    return value ? value->asInt() : defaultValue;
}

float SettingsStore::getFloatForKey(const std::string& key, float defaultValue) {
    const Value* value = find(key);
    return value ? value->asFloat() : defaultValue;
}

std::string SettingsStore::getStringForKey(const std::string& key,
                                           const std::string& defaultValue) {
    const Value* value = find(key);
    return value ? value->asString() : defaultValue;
}

bool SettingsStore::hasKey(const std::string& key) {
    return find(key) != nullptr;
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) {
    set(key, Value(value));
}

void SettingsStore::setIntegerForKey(const std::string& key, int value) {
    set(key, Value(value));
}

void SettingsStore::setFloatForKey(const std::string& key, float value) {
    set(key, Value(value));
}

void SettingsStore::setStringForKey(const std::string& key, const std::string& value) {
    set(key, Value(value));
}

void SettingsStore::deleteValueForKey(const std::string& key) {
    ensureOpen();
    _values.erase(isXmlText(key) ? key : toXmlText(key));
}

bool SettingsStore::flush() {
    ensureOpen();
    const std::string text = PropertyList::write(Value(_values));
    std::string error;
    if (!Platform::files().writeBytesAtomically(
            _filePath, std::vector<uint8_t>(text.begin(), text.end()), error)) {
        logError("settings", "cannot save settings to %s (%s); they stay in memory",
                 _filePath.c_str(), error.c_str());
        return false;
    }
    return true;
}

} // namespace engine
