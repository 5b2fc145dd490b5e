// A file system held in memory for fuzz targets: each input becomes a file without a disk
// write, and whatever the reader under test renames or writes stays in the map.
#pragma once

#include "engine/platform/FileSystem.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fuzzing {

class MemoryFileSystem : public engine::FileSystem {
public:
    static constexpr const char* kFolder = "/memory/";

    std::map<std::string, std::vector<uint8_t>> files;

    bool isFile(const std::string& fullPath) const override { return files.count(fullPath) != 0; }
    bool exists(const std::string& fullPath) const override { return isFile(fullPath); }
    bool readBytes(const std::string& fullPath, std::vector<uint8_t>& bytes) const override {
        const auto found = files.find(fullPath);
        bytes = found == files.end() ? std::vector<uint8_t>() : found->second;
        return found != files.end();
    }
    bool writeBytesAtomically(const std::string& fullPath, const std::vector<uint8_t>& bytes,
                              std::string&) override {
        files[fullPath] = bytes;
        return true;
    }
    int removeUnfinishedWrites(const std::string&) override { return 0; }
    bool renameFile(const std::string& from, const std::string& to) override {
        const auto found = files.find(from);
        if (found == files.end())
            return false;
        files[to] = std::move(found->second);
        files.erase(from);
        return true;
    }
    bool removeFile(const std::string& fullPath) override { return files.erase(fullPath) != 0; }
    std::string writableFolder() const override { return kFolder; }
};

} // namespace fuzzing
