// How the engine reads its resources and writes into its writable folder. The desktop and
// headless backends use the local file system; a phone build reads packaged assets here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // True when a regular file exists at the full path.
    virtual bool isFile(const std::string& fullPath) const = 0;
    // True when anything is at the full path: a file, a folder, a link (even a dangling one).
    virtual bool exists(const std::string& fullPath) const = 0;
    // Reads the whole file; false (and bytes left empty) when it cannot be read.
    virtual bool readBytes(const std::string& fullPath, std::vector<uint8_t>& bytes) const = 0;
    // Replaces the whole file atomically (see engine/platform/AtomicFileWriter.h): readers
    // see the old contents or the new ones. False with a one-line reason in error when any
    // step fails; the old file is then untouched. Logs nothing: the caller says what could
    // not be saved.
    virtual bool writeBytesAtomically(const std::string& fullPath,
                                      const std::vector<uint8_t>& bytes, std::string& error) = 0;
    // Removes what atomic writes of fullPath left behind when their process died; returns
    // how many files were removed.
    virtual int removeUnfinishedWrites(const std::string& fullPath) = 0;
    // Renames a file or a folder (used to move an unusable entry aside). False on failure;
    // logs nothing.
    virtual bool renameFile(const std::string& from, const std::string& to) = 0;
    virtual bool removeFile(const std::string& fullPath) = 0;
    // The folder the app may write to, ending in '/', created if needed.
    virtual std::string writableFolder() const = 0;
};

} // namespace engine
