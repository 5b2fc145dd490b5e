// The settings store: a property-list dict in the writable folder, loaded once and
// rewritten whole by every flush.
#include "engine/files/SettingsStore.h"

#include "engine/base/Log.h"
#include "engine/files/PropertyList.h"
#include "engine/files/StoredFile.h"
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
    // Drops the former folder's values and clears _followsPlatform, so an explicit open stays at
    // its folder; ensureOpen sets the flag again after its own call.
    close();
    FileSystem& files = Platform::files();
    std::string base = folder.empty() ? files.writableFolder() : folder;
    if (!base.empty() && base.back() != '/')
        base += '/';
    _filePath = base + kFileName;
    // Set before loading and whatever the load brings: with no file or a refused one the store is
    // open and empty, and reads give their defaults.
    _open = true;

    loadStoredFile(_filePath, "settings", "using defaults",
                   [this](const std::vector<uint8_t>& bytes, std::string& error) {
                       return readValues(bytes, error);
                   });
}

bool SettingsStore::readValues(const std::vector<uint8_t>& bytes, std::string& error) {
    Value root;
    if (!PropertyList::parse(std::string(bytes.begin(), bytes.end()), root, error))
        return false;
    // PropertyList::parse also accepts an array at the top, which has no keys. _values is assigned
    // only after this check, so a refused file leaves it untouched.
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
    // Starts a new log state, so that a failure at the next path is logged even if the former path
    // was already failing.
    _saveLog = SaveFailureLog("settings");
    _open = false;
    _followsPlatform = false;
}

// Gets the store ready before its values are used. It returns at once when open() fixed the folder
// or the platform revision has not moved; otherwise it compares the file paths and reloads only
// when they differ.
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
    // Must follow open(), whose close() resets the flag; set earlier, it would be lost and the
    // store would no longer follow the platform.
    _followsPlatform = true;
    _platformRevision = platformRevision();
}

// The pointer leads into _values, so use it before the store is changed, closed or reopened; null
// means the key is absent.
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
    // Only STRING values are checked, as numbers and booleans have no characters to map.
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
    // Maps the key as set does, or a key stored with U+FFFD could not be deleted. An absent key is
    // no error, and the file changes only at the next flush.
    _values.erase(isXmlText(key) ? key : toXmlText(key));
}

bool SettingsStore::flush() {
    ensureOpen();
    // The whole map is written each time, so deleted keys vanish from the file as well.
    const std::string text = PropertyList::write(Value(_values));
    std::string error;
    if (!Platform::files().writeBytesAtomically(
            _filePath, std::vector<uint8_t>(text.begin(), text.end()), error)) {
        // Called on each failure; _saveLog decides whether a line is logged.
        _saveLog.failed(_filePath, error, "the settings stay in memory");
        return false;
    }
    _saveLog.succeeded(_filePath);
    return true;
}

} // namespace engine
