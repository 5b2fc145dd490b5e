// The settings store: a property-list dict in the writable folder, loaded once and
// rewritten whole by every flush.
#include "engine/files/SettingsStore.h"

#include "engine/base/Log.h"
#include "engine/files/PropertyList.h"
#include "engine/platform/ClockSource.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformRevision.h"

#include <ctime>

namespace engine {

namespace {

// "20261222T212500Z" for the wall clock's current second.
std::string utcTimestamp() {
    const std::time_t seconds =
        static_cast<std::time_t>(Platform::clock().wallMilliseconds() / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Keeps a copy of a file that cannot be used, under a name no later corruption overwrites.
// Returns the new name, or empty when the file could not be kept.
std::string moveAside(const std::string& filePath, const std::vector<uint8_t>& bytes) {
    FileSystem& files = Platform::files();
    const std::string base = filePath + ".corrupt-" + utcTimestamp();
    std::string aside = base;
    for (int n = 2; files.isFile(aside); ++n)
        aside = base + "-" + std::to_string(n);
    if (files.renameFile(filePath, aside))
        return aside;
    // Renaming can fail where writing works (some packaged or sandboxed folders).
    if (!bytes.empty() && files.writeBytesAtomically(aside, bytes))
        return aside;
    return std::string();
}

} // namespace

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
    const std::string temporary = LocalFileSystem::temporaryPathFor(_filePath);
    if (files.isFile(temporary)) {
        files.removeFile(temporary);
        logInfo("settings", "removed unfinished settings file %s", temporary.c_str());
    }
    if (!files.isFile(_filePath))
        return;

    std::vector<uint8_t> bytes;
    std::string error;
    if (readValues(files, bytes, error))
        return;
    const std::string aside = moveAside(_filePath, bytes);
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
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void SettingsStore::set(const std::string& key, Value value) {
    ensureOpen();
    _values[key] = std::move(value);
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
    _values.erase(key);
}

bool SettingsStore::flush() {
    ensureOpen();
    const std::string text = PropertyList::write(Value(_values));
    if (!Platform::files().writeBytesAtomically(_filePath,
                                                std::vector<uint8_t>(text.begin(), text.end()))) {
        logError("settings", "cannot save settings to %s; they stay in memory", _filePath.c_str());
        return false;
    }
    return true;
}

} // namespace engine
