// Test helpers for the file services: a fresh temporary writable folder installed as the
// platform's file system, and a capture of the log lines written meanwhile.
#pragma once

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/SettingsStore.h"
#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/Platform.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace engine::testing {

// Installs a LocalFileSystem on a new empty folder; everything is put back on destruction.
class TestFolder {
public:
    TestFolder() : _files(LocalFileSystem::withTemporaryFolder()) {
        PlatformServices services;
        services.files = _files.get();
        Platform::install(services);
        FileUtils::getInstance().reset();
        SettingsStore::getInstance().close();
    }
    ~TestFolder() {
        SettingsStore::getInstance().close();
        FileUtils::getInstance().reset();
        Platform::reset();
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    // The folder, ending in '/'.
    std::string path() const { return _files->writableFolder(); }
    LocalFileSystem& files() { return *_files; }

    // Writes a file below the folder (creating sub-folders); returns its full path.
    std::string write(const std::string& relativePath, const std::string& contents) const {
        const std::filesystem::path full = path() + relativePath;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << contents;
        return full.string();
    }
    static std::string read(const std::string& fullPath) {
        std::ifstream in(fullPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The names of the entries directly in the folder, sorted.
    std::vector<std::string> fileNames() const { return namesIn(path()); }
    static std::vector<std::string> namesIn(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::unique_ptr<LocalFileSystem> _files;
};

// The folder of a TestFolder as a full disk or a folder that refuses renames would show it,
// installed as the platform's file system while it lives. The failures come from the
// backend's own calls, so whatever those log on a failure is seen by the test too.
class FailingFolder : public LocalFileSystem {
public:
    explicit FailingFolder(const std::string& folder)
        : LocalFileSystem(folder), _previous(&Platform::files()) {
        ::getrlimit(RLIMIT_FSIZE, &_fileSizeLimit);
        _previousXfsz = std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails, EFBIG
        install(this);
    }
    ~FailingFolder() override {
        setDiskFull(false);
        std::signal(SIGXFSZ, _previousXfsz);
        install(_previous);
    }

    // While full, every write of a byte to a file fails with "File too large".
    void setDiskFull(bool full) {
        rlimit limit = _fileSizeLimit;
        if (full)
            limit.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    bool renames = false; // true: every rename fails

    bool renameFile(const std::string& from, const std::string& to) override {
        // Into a folder that does not exist: the real rename fails.
        return LocalFileSystem::renameFile(from, renames ? to + "/unreachable" : to);
    }

private:
    static void install(FileSystem* files) {
        PlatformServices services;
        services.files = files;
        Platform::install(services);
    }
    FileSystem* _previous;
    rlimit _fileSizeLimit{};
    void (*_previousXfsz)(int) = SIG_DFL;
};

// Collects the log lines at warning level (or the level given) and above while it lives.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string tag;
        std::string message;
    };

    explicit LogCapture(LogLevel least = LogLevel::Warning) {
        _previous = setLogSink(
            [this, least](LogLevel level, const std::string& tag, const std::string& message) {
                if (level >= least)
                    lines.push_back({level, tag, message});
            });
    }
    ~LogCapture() { setLogSink(_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines;

private:
    LogSink _previous;
};

} // namespace engine::testing
