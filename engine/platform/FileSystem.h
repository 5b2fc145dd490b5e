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
    // Reads the whole file; false (and bytes left empty) when it cannot be read.
    virtual bool readBytes(const std::string& fullPath, std::vector<uint8_t>& bytes) const = 0;
    // Writes the whole file atomically: a temporary file beside it, synced, then renamed
    // over the old one. False when any step fails; the old file is then untouched.
    virtual bool writeBytesAtomically(const std::string& fullPath,
                                      const std::vector<uint8_t>& bytes) = 0;
    // Renames a file (used to move a corrupt file aside). False on failure.
    virtual bool renameFile(const std::string& from, const std::string& to) = 0;
    virtual bool removeFile(const std::string& fullPath) = 0;
    // The folder the app may write to, ending in '/', created if needed.
    virtual std::string writableFolder() const = 0;
};

} // namespace engine
