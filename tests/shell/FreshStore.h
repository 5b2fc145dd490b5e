// A settings store opened on a new empty folder for one test, as on a fresh installation,
// with reopen() to read it back as the next process would.
#pragma once

#include "engine/files/SettingsStore.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace pellora::testing {

class FreshStore {
public:
    FreshStore() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pellora-store-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a temporary folder for the settings store");
        }
        _folder = pattern;
        engine::SettingsStore::getInstance().open(_folder);
    }
    ~FreshStore() {
        engine::SettingsStore::getInstance().close();
        std::filesystem::remove_all(_folder);
    }
    FreshStore(const FreshStore&) = delete;
    FreshStore& operator=(const FreshStore&) = delete;

    // Drops what was not flushed and loads the file again, as a restart of the process does.
    void reopen() {
        engine::SettingsStore::getInstance().close();
        engine::SettingsStore::getInstance().open(_folder);
    }
    const std::string& folder() const { return _folder; }

private:
    std::string _folder;
};

} // namespace pellora::testing
