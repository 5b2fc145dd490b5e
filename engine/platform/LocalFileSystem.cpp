// LocalFileSystem over std::filesystem; atomic writes in AtomicFileWriter.
#include "engine/platform/LocalFileSystem.h"

#include "engine/base/Log.h"
#include "engine/platform/AtomicFileWriter.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {

namespace {

// An empty folder stays empty; adding the slash would turn it into the root folder.
std::string withTrailingSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace

// An empty argument selects the default folder. Nothing is created on disk here; writableFolder()
// does that when asked.
LocalFileSystem::LocalFileSystem(std::string writableFolder)
    : _writableFolder(withTrailingSlash(writableFolder.empty() ? defaultUserFolder()
                                                               : std::move(writableFolder))) {}

LocalFileSystem::~LocalFileSystem() {
    if (_removeFolderOnDestruction) {
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::error_code error;
        fs::remove_all(_writableFolder, error);
    }
}

std::unique_ptr<LocalFileSystem> LocalFileSystem::withTemporaryFolder() {
    std::error_code error;
    // mkdtemp needs the six trailing X characters and overwrites them in place, hence a mutable
    // string.
    std::string pattern = (fs::temp_directory_path(error) / "pellora-XXXXXX").string();
    if (error)
        pattern = "/tmp/pellora-XXXXXX";
    std::string folder;
    // On success pattern holds the name of the new folder. The fallback cuts the last six
    // characters and appends the process id in their place.
    if (::mkdtemp(pattern.data())) {
        folder = pattern;
    } else {
        // Still usable: the folder is created on first write.
        folder = pattern.substr(0, pattern.size() - 6) + std::to_string(::getpid());
        logError("files", "cannot create a temporary folder (%s); using %s", std::strerror(errno),
                 folder.c_str());
    }
    auto files = std::make_unique<LocalFileSystem>(folder);
    // Set here and not in the constructor, so a folder that a caller names outlives the object.
    files->_removeFolderOnDestruction = true;
    return files;
}

// Tries XDG_DATA_HOME, then HOME, then the system's temporary folder. A variable that is set but
// empty counts as unset.
std::string LocalFileSystem::defaultUserFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return withTrailingSlash(data) + "pellora/";
    if (const char* home = std::getenv("HOME"); home && *home)
        return withTrailingSlash(home) + ".local/share/pellora/";
    std::error_code error;
    return withTrailingSlash((fs::temp_directory_path(error) / "pellora").string());
}

// Changes only the stored path: files in the previous folder stay there, and the new one is not
// created yet.
void LocalFileSystem::setWritableFolder(const std::string& folder) {
    _writableFolder = withTrailingSlash(folder.empty() ? defaultUserFolder() : folder);
}

bool LocalFileSystem::isFile(const std::string& fullPath) const {
    std::error_code error;
    // Follows links, so a link to a regular file counts. A path that cannot be examined gives
    // false, not an exception.
    return !fullPath.empty() && fs::is_regular_file(fullPath, error);
}

bool LocalFileSystem::exists(const std::string& fullPath) const {
    std::error_code error;
    // symlink_status looks at the link itself, which is how a dangling link still counts as
    // existing.
    return !fullPath.empty() && fs::exists(fs::symlink_status(fullPath, error));
}

bool LocalFileSystem::readBytes(const std::string& fullPath, std::vector<uint8_t>& bytes) const {
    // Cleared before any check, so that each early return leaves the caller's buffer empty.
    bytes.clear();
    if (!isFile(fullPath))
        return false;
    std::ifstream in(fullPath, std::ios::binary);
    if (!in)
        return false;
    in.seekg(0, std::ios::end);
    // tellg gives -1 on failure; the check below must come before the cast to size_t, which would
    // make it a huge size.
    const std::streamoff size = in.tellg();
    if (size < 0)
        return false;
    in.seekg(0, std::ios::beg);
    bytes.resize(static_cast<size_t>(size));
    // An empty file skips the read and succeeds with no bytes. A short read fails, and the buffer
    // is cleared so that its zero-filled rest is not taken for contents.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        bytes.clear();
        return false;
    }
    return true;
}

bool LocalFileSystem::writeBytesAtomically(const std::string& fullPath,
                                           const std::vector<uint8_t>& bytes, std::string& error) {
    return AtomicFileWriter::write(fullPath, bytes, error);
}

int LocalFileSystem::removeUnfinishedWrites(const std::string& fullPath) {
    return AtomicFileWriter::removeUnfinished(fullPath);
}

bool LocalFileSystem::renameFile(const std::string& from, const std::string& to) {
    std::error_code error;
    // Follows POSIX rename: an existing file at the new name is replaced, and a move to another
    // file system fails.
    fs::rename(from, to, error);
    return !error;
}

bool LocalFileSystem::removeFile(const std::string& fullPath) {
    std::error_code error;
    // fs::remove returns false without an error when nothing is there, so removing a missing file
    // reports false.
    return fs::remove(fullPath, error) && !error;
}

std::string LocalFileSystem::writableFolder() const {
    std::error_code error;
    // An existing folder is no error, so repeated calls are fine. On failure the path is still
    // returned, and the log line is the only sign.
    fs::create_directories(_writableFolder, error);
    if (error)
        logError("files", "cannot create writable folder %s: %s", _writableFolder.c_str(),
                 error.message().c_str());
    return _writableFolder;
}

} // namespace engine
