// LocalFileSystem over std::filesystem and POSIX file calls (fsync has no std equivalent).
#include "engine/platform/LocalFileSystem.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {

namespace {

std::string withTrailingSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

bool writeAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

// Makes a rename inside the folder durable.
bool syncFolder(const std::string& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

LocalFileSystem::LocalFileSystem(std::string writableFolder)
    : _writableFolder(withTrailingSlash(writableFolder.empty() ? defaultUserFolder()
                                                               : std::move(writableFolder))) {}

LocalFileSystem::~LocalFileSystem() {
    if (_removeFolderOnDestruction) {
        std::error_code error;
        fs::remove_all(_writableFolder, error);
    }
}

std::unique_ptr<LocalFileSystem> LocalFileSystem::withTemporaryFolder() {
    std::error_code error;
    std::string pattern = (fs::temp_directory_path(error) / "pellora-XXXXXX").string();
    if (error)
        pattern = "/tmp/pellora-XXXXXX";
    std::string folder;
    if (::mkdtemp(pattern.data())) {
        folder = pattern;
    } else {
        // Still usable: the folder is created on first write.
        folder = pattern.substr(0, pattern.size() - 6) + std::to_string(::getpid());
        logError("files", "cannot create a temporary folder (%s); using %s", std::strerror(errno),
                 folder.c_str());
    }
    auto files = std::make_unique<LocalFileSystem>(folder);
    files->_removeFolderOnDestruction = true;
    return files;
}

std::string LocalFileSystem::defaultUserFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return withTrailingSlash(data) + "pellora/";
    if (const char* home = std::getenv("HOME"); home && *home)
        return withTrailingSlash(home) + ".local/share/pellora/";
    std::error_code error;
    return withTrailingSlash((fs::temp_directory_path(error) / "pellora").string());
}

std::string LocalFileSystem::temporaryPathFor(const std::string& fullPath) {
    return fullPath + ".tmp";
}

void LocalFileSystem::setWritableFolder(const std::string& folder) {
    _writableFolder = withTrailingSlash(folder.empty() ? defaultUserFolder() : folder);
}

bool LocalFileSystem::isFile(const std::string& fullPath) const {
    std::error_code error;
    return !fullPath.empty() && fs::is_regular_file(fullPath, error);
}

bool LocalFileSystem::readBytes(const std::string& fullPath, std::vector<uint8_t>& bytes) const {
    bytes.clear();
    if (!isFile(fullPath))
        return false;
    std::ifstream in(fullPath, std::ios::binary);
    if (!in)
        return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0)
        return false;
    in.seekg(0, std::ios::beg);
    bytes.resize(static_cast<size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        bytes.clear();
        return false;
    }
    return true;
}

bool LocalFileSystem::writeBytesAtomically(const std::string& fullPath,
                                           const std::vector<uint8_t>& bytes) {
    const fs::path target(fullPath);
    const std::string folder = target.parent_path().string();
    std::error_code error;
    if (!folder.empty())
        fs::create_directories(folder, error);

    const std::string temporary = temporaryPathFor(fullPath);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        logError("files", "cannot write %s: %s", temporary.c_str(), std::strerror(errno));
        return false;
    }
    bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int failure = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        failure = errno;
    }
    if (!written) {
        logError("files", "cannot write %s: %s", temporary.c_str(),
                 failure != 0 ? std::strerror(failure) : "short write");
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), fullPath.c_str()) != 0) {
        logError("files", "cannot replace %s: %s", fullPath.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    // The new contents are in place; a failed folder sync only weakens durability.
    if (!syncFolder(folder))
        logWarning("files", "cannot sync folder %s", folder.c_str());
    return true;
}

bool LocalFileSystem::renameFile(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) {
        logError("files", "cannot rename %s to %s: %s", from.c_str(), to.c_str(),
                 error.message().c_str());
        return false;
    }
    return true;
}

bool LocalFileSystem::removeFile(const std::string& fullPath) {
    std::error_code error;
    return fs::remove(fullPath, error) && !error;
}

std::string LocalFileSystem::writableFolder() const {
    std::error_code error;
    fs::create_directories(_writableFolder, error);
    if (error)
        logError("files", "cannot create writable folder %s: %s", _writableFolder.c_str(),
                 error.message().c_str());
    return _writableFolder;
}

} // namespace engine
