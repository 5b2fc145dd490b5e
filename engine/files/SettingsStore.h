// The installation's stored settings: typed values by key, kept in memory and written to
// "settings.plist" in the writable folder by flush(). A value set without a flush stays in
// memory until the next flush; a crash before it loses only those values.
#pragma once

#include "engine/base/Value.h"
#include "engine/files/SaveFailureLog.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FileSystem;

class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.plist";

    // The store of this installation, opened on the writable folder on first use. Until
    // open() is called, the store follows the installed file system: when a backend
    // installs another one, the next use reads the settings from its writable folder.
    static SettingsStore& getInstance();

    // Loads the store from `folder` (the writable folder when empty). Temporary files of
    // flushes whose process died are removed (those of another running copy are kept) and
    // the last complete file is read; a corrupt file, or a folder or anything else that is
    // not a file at its name, is renamed aside to "settings.plist.corrupt-<UTC time>",
    // logged once, and the store starts from defaults.
    void open(const std::string& folder = "");
    // Forgets everything not flushed, as the end of the process would. The next use
    // opens the writable folder again unless open() is called.
    void close();
    bool isOpen() const { return _open; }
    // The full path of the settings file.
    const std::string& getFilePath() const { return _filePath; }

    // Typed reads: the stored value converted to the asked type, or defaultValue when the
    // key is absent.
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    bool hasKey(const std::string& key);

    // A key or text holding characters XML cannot carry (NUL and other control characters,
    // bytes that are not UTF-8) is stored with U+FFFD in their place, with one log line;
    // reads map the key the same way, so it is found again.
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);

    // Writes every value atomically (engine/platform/AtomicFileWriter.h; flushes of several
    // running copies take turns). False when the write fails: the values stay in memory, the
    // file on disk keeps its last complete state, and the next flush tries again. The first
    // failure is logged, and once more the first flush that works after it (SaveFailureLog.h).
    bool flush();

private:
    void ensureOpen();
    // Loads _values from the file's bytes; false with the reason in error when they are unusable.
    bool readValues(const std::vector<uint8_t>& bytes, std::string& error);
    const Value* find(const std::string& key);
    void set(const std::string& key, Value value);

    bool _open = false;
    // Opened on first use rather than by open(): the store then follows the writable
    // folder of whatever file system is installed (checked when the platform revision moves).
    bool _followsPlatform = false;
    uint64_t _platformRevision = 0;
    std::string _filePath;
    ValueMap _values;
    SaveFailureLog _saveLog{"settings"};
};

} // namespace engine
