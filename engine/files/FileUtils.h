// Finds resources by name along ordered search paths below one resource root, reads them
// through the backend's file system, and reads and writes property-list files.
#pragma once

#include "engine/base/Value.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& getInstance();

    // The folder all relative search paths start from (a trailing '/' is added). Changing it
    // keeps the search paths as they were given and re-resolves them.
    void setResourceRoot(const std::string& folder);
    const std::string& getResourceRoot() const { return _resourceRoot; }

    // Appends a folder to the search paths: an absolute path as it is, any other below the
    // resource root. Names are looked for in every search path in order, then in the
    // resource root itself.
    void addSearchPath(const std::string& path);
    void setSearchPaths(const std::vector<std::string>& paths);
    // The search folders as full paths ending in '/', in search order.
    const std::vector<std::string>& getSearchPaths() const { return _searchFolders; }

    // The full path of the first file named `name` along the search paths; an absolute
    // path that names an existing file is returned as it is. Empty when nothing is found.
    std::string fullPathForFilename(const std::string& name) const;
    // True when fullPathForFilename finds the name (or the full path exists).
    bool isFileExist(const std::string& nameOrFullPath) const;

    // The whole file, found like fullPathForFilename; empty when it is missing or unreadable.
    std::string getStringFromFile(const std::string& name) const;
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;

    // Whole-file atomic writes to a full path (normally below the writable folder; a relative
    // path is taken below it) through the installed file system's atomic writer. False with
    // one log line when the file cannot be saved; the old file is then untouched.
    bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
    bool writeDataToFile(const std::vector<uint8_t>& bytes, const std::string& fullPath) const;

    // The folder the game may write to, ending in '/'.
    std::string getWritablePath() const;

    // Property-list files. A missing or broken file gives an empty map or list and one
    // log line naming the file.
    ValueMap getValueMapFromFile(const std::string& name) const;
    ValueVector getValueVectorFromFile(const std::string& name) const;
    bool writeValueMapToFile(const ValueMap& map, const std::string& fullPath) const;
    bool writeValueVectorToFile(const ValueVector& vector, const std::string& fullPath) const;

    // Forgets remembered name lookups (after files were added or removed behind our back).
    void purgeCachedEntries();
    // Back to no root and no search paths (tests).
    void reset();

private:
    void resolveSearchFolders();

    std::string _resourceRoot;
    std::vector<std::string> _searchPaths;   // as given
    std::vector<std::string> _searchFolders; // resolved, ending in '/'
    // Names found before, with their full path. Only hits are remembered, so a file that
    // appears later is still found.
    mutable std::unordered_map<std::string, std::string> _fullPathCache;
    // The platform revision the cache was filled under (see PlatformRevision.h).
    mutable uint64_t _cacheRevision = 0;
};

} // namespace engine
