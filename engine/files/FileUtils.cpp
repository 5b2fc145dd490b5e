// Search-path lookup and file reading through Platform::files().
#include "engine/files/FileUtils.h"

#include "engine/base/Log.h"
#include "engine/files/PropertyList.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformRevision.h"

#include <algorithm>

namespace engine {

namespace {

// An empty string counts as relative, and front() is reached only when there is a first character.
bool isAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

// An empty folder stays empty rather than becoming "/", which would turn a relative name into an
// absolute one. "img" becomes "img/", and "img/" stays as it is.
std::string withTrailingSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// Reads and parses a property list; logs once and gives Value() when that fails.
Value readPropertyList(const FileUtils& files, const std::string& name) {
    const std::string fullPath = files.fullPathForFilename(name);
    // Each of the three failures below logs its own line and returns, so callers that see a null
    // value need not log again.
    if (fullPath.empty()) {
        logWarning("files", "property list %s not found", name.c_str());
        return Value();
    }
    std::vector<uint8_t> bytes;
    if (!Platform::files().readBytes(fullPath, bytes)) {
        logError("files", "cannot read property list %s", fullPath.c_str());
        return Value();
    }
    Value root;
    std::string error;
    if (!PropertyList::parse(std::string(bytes.begin(), bytes.end()), root, error)) {
        logError("files", "broken property list %s: %s", fullPath.c_str(), error.c_str());
        return Value();
    }
    return root;
}

} // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setResourceRoot(const std::string& folder) {
    _resourceRoot = withTrailingSlash(folder);
    // Has to follow the assignment, because the relative search paths are joined to the new root
    // here.
    resolveSearchFolders();
}

void FileUtils::addSearchPath(const std::string& path) {
    _searchPaths.push_back(path);
    resolveSearchFolders();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    _searchPaths = paths;
    resolveSearchFolders();
}

// Rebuilds the full folder list from the root and the paths as given, so every setter calls it
// after its change. Root "/app/" with the paths "img" and "/data" gives "/app/img/", "/data/",
// "/app/".
void FileUtils::resolveSearchFolders() {
    _searchFolders.clear();
    const auto append = [this](const std::string& folder) {
        // A folder given twice is searched at its first place only.
        if (std::find(_searchFolders.begin(), _searchFolders.end(), folder) == _searchFolders.end())
            _searchFolders.push_back(folder);
    };
    for (const std::string& path : _searchPaths)
        append(isAbsolute(path) ? withTrailingSlash(path)
                                : withTrailingSlash(_resourceRoot + path));
    // The root goes last, so a file in a search path hides one of the same name in the root.
    append(_resourceRoot);
    // A remembered path may lie in a folder that is gone or now comes later in the order.
    _fullPathCache.clear();
}

// Folders are tried in order and the first hit wins: with "/app/img/" and "/app/", the name
// "a.png" is tested as "/app/img/a.png" before "/app/a.png". The method is const but still changes
// the mutable cache.
std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty())
        return std::string();
    FileSystem& files = Platform::files();
    // Absolute names skip both the search folders and the cache, so they are tested afresh on each
    // call.
    if (isAbsolute(name))
        return files.isFile(name) ? name : std::string();

    // Lookups made through another file system say nothing about this one.
    if (_cacheRevision != platformRevision()) {
        _fullPathCache.clear();
        _cacheRevision = platformRevision();
    }
    // A remembered hit is returned without asking the file system again, so a file deleted since
    // is still reported until the cache is cleared.
    if (const auto cached = _fullPathCache.find(name); cached != _fullPathCache.end())
        return cached->second;
    // Without a root or search paths, names are relative to the working folder.
    const std::vector<std::string> noFolders{std::string()};
    // The list is empty before the first setter call and after reset(). The single empty folder
    // then leaves the name unchanged as the candidate.
    for (const std::string& folder : _searchFolders.empty() ? noFolders : _searchFolders) {
        std::string candidate = folder + name;
        if (files.isFile(candidate)) {
            _fullPathCache.emplace(name, candidate);
            return candidate;
        }
    }
    return std::string();
}

bool FileUtils::isFileExist(const std::string& nameOrFullPath) const {
    return !fullPathForFilename(nameOrFullPath).empty();
}

// The bytes are copied one for one, with no change of encoding or line ends, and zero bytes inside
// the file are kept.
std::string FileUtils::getStringFromFile(const std::string& name) const {
    const std::vector<uint8_t> bytes = getDataFromFile(name);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    std::vector<uint8_t> bytes;
    const std::string fullPath = fullPathForFilename(name);
    // A missing file and an empty one both give an empty vector and no log line here; isFileExist
    // tells them apart.
    if (!fullPath.empty())
        Platform::files().readBytes(fullPath, bytes);
    return bytes;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
    return writeDataToFile(std::vector<uint8_t>(text.begin(), text.end()), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& bytes,
                                const std::string& fullPath) const {
    // Checked before the target is built, since an empty name would make the writable folder
    // itself the target.
    if (fullPath.empty()) {
        logError("files", "cannot write a file without a name");
        return false;
    }
    // A relative path is taken below the writable folder, never the working folder.
    const std::string target = isAbsolute(fullPath) ? fullPath : getWritablePath() + fullPath;
    std::string error;
    if (!Platform::files().writeBytesAtomically(target, bytes, error)) {
        logError("files", "cannot save %s (%s)", target.c_str(), error.c_str());
        return false;
    }
    return true;
}

std::string FileUtils::getWritablePath() const {
    return Platform::files().writableFolder();
}

ValueMap FileUtils::getValueMapFromFile(const std::string& name) const {
    const Value root = readPropertyList(*this, name);
    // A null root was already logged by readPropertyList, so leaving it out here keeps to one log
    // line per failure.
    if (!root.isNull() && root.getType() != Value::Type::MAP)
        logError("files", "property list %s holds an array where a dict was expected",
                 name.c_str());
    return root.asValueMap();
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& name) const {
    const Value root = readPropertyList(*this, name);
    if (!root.isNull() && root.getType() != Value::Type::VECTOR)
        logError("files", "property list %s holds a dict where an array was expected",
                 name.c_str());
    return root.asValueVector();
}

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& fullPath) const {
    return writeStringToFile(PropertyList::write(Value(map)), fullPath);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& vector,
                                       const std::string& fullPath) const {
    return writeStringToFile(PropertyList::write(Value(vector)), fullPath);
}

// The search folders stay; only the next lookup of each name goes back to the file system.
void FileUtils::purgeCachedEntries() {
    _fullPathCache.clear();
}

void FileUtils::reset() {
    _resourceRoot.clear();
    _searchPaths.clear();
    _searchFolders.clear();
    // _cacheRevision can keep its value, as it only describes cache entries and none are left.
    _fullPathCache.clear();
}

} // namespace engine
