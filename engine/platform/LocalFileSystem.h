// The file system of a desktop or headless run: files read straight from disk, writes made
// atomic by engine/platform/AtomicFileWriter.h.
#pragma once

#include "engine/platform/FileSystem.h"

#include <memory>

namespace engine {

class LocalFileSystem : public FileSystem {
public:
    // Writes go to `writableFolder` (created when first needed); empty means
    // defaultUserFolder().
    explicit LocalFileSystem(std::string writableFolder = "");
    ~LocalFileSystem() override;

    // A file system whose writable folder is a new, empty temporary folder, removed with
    // everything in it when the file system is destroyed (tests, runs that keep nothing).
    static std::unique_ptr<LocalFileSystem> withTemporaryFolder();
    // The per-user folder: $XDG_DATA_HOME/pellora/, else $HOME/.local/share/pellora/, else
    // a "pellora" folder in the system's temporary folder.
    static std::string defaultUserFolder();

    void setWritableFolder(const std::string& folder);

    bool isFile(const std::string& fullPath) const override;
    bool exists(const std::string& fullPath) const override;
    bool readBytes(const std::string& fullPath, std::vector<uint8_t>& bytes) const override;
    bool writeBytesAtomically(const std::string& fullPath, const std::vector<uint8_t>& bytes,
                              std::string& error) override;
    int removeUnfinishedWrites(const std::string& fullPath) override;
    bool renameFile(const std::string& from, const std::string& to) override;
    bool removeFile(const std::string& fullPath) override;
    std::string writableFolder() const override;

private:
    std::string _writableFolder; // ends in '/'
    bool _removeFolderOnDestruction = false;
};

} // namespace engine
