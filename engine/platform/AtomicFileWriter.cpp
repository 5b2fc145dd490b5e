// Atomic writes over POSIX calls: open with O_EXCL | O_NOFOLLOW, fsync and flock have no
// std::filesystem equivalent.
#include "engine/platform/AtomicFileWriter.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {

namespace AtomicFileWriter {

namespace {

// Temporary names already taken (by a dead writer whose pid came round again) are skipped;
// this many in a row means something else is wrong with the folder.
constexpr int kCreateAttempts = 64;

std::atomic<unsigned> nextSerial{0};
std::atomic<StepHook> stepHook{nullptr};

void reached(Step step) {
    if (const StepHook hook = stepHook.load())
        hook(step);
}

std::string temporaryPath(const std::string& fullPath, unsigned serial) {
    return fullPath + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(serial);
}

std::string folderOf(const std::string& fullPath) {
    const std::string folder = fs::path(fullPath).parent_path().string();
    return folder.empty() ? "." : folder;
}

std::string failure(const std::string& what, const std::string& path, int error) {
    return what + " " + path + ": " + (error != 0 ? std::strerror(error) : "short write");
}

enum class LockFile { Create, UseExisting };

// Holds the writers' lock of one file while it lives. A lock file that cannot be made (a
// read-only folder, something planted at its name) leaves the lock unheld: the write then
// goes ahead alone and fails or succeeds on its own.
class WriterLock {
public:
    WriterLock(const std::string& fullPath, LockFile lockFile)
        : _fd(::open(lockPathFor(fullPath).c_str(),
                     O_RDWR | O_NOFOLLOW | O_CLOEXEC | (lockFile == LockFile::Create ? O_CREAT : 0),
                     0644)) {
        if (_fd < 0)
            return;
        int result;
        do {
            result = ::flock(_fd, LOCK_EX);
        } while (result != 0 && errno == EINTR);
        _held = result == 0;
    }
    ~WriterLock() {
        if (_fd >= 0)
            ::close(_fd); // releases the lock
    }
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

    bool held() const { return _held; }

private:
    int _fd;
    bool _held = false;
};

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
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool processIsRunning(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// The pid in the name of a temporary file ("<pid>-<serial>" after the ".tmp-"), or 0.
pid_t writerOf(std::string_view suffix) {
    pid_t pid = 0;
    const auto [end, status] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), pid);
    if (status != std::errc() || pid <= 0 || end == suffix.data() + suffix.size() || *end != '-')
        return 0;
    return pid;
}

// Steps 2 and 3 of a write: the temporary file, its bytes and syncs, the rename and the
// folder's sync.
bool replace(const std::string& fullPath, const std::vector<uint8_t>& bytes, std::string& error) {
    const std::string folder = folderOf(fullPath);
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < kCreateAttempts && fd < 0; ++attempt) {
        temporary = temporaryPath(fullPath, nextSerial++);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        error = failure("cannot create", temporary, errno);
        return false;
    }

    bool written = writeAll(fd, bytes);
    int cause = written ? 0 : errno;
    if (written)
        reached(Step::Written);
    if (written && ::fsync(fd) != 0) {
        written = false;
        cause = errno;
    }
    if (::close(fd) != 0 && written) {
        written = false;
        cause = errno;
    }
    if (!written) {
        error = failure("cannot write", temporary, cause);
        ::unlink(temporary.c_str());
        return false;
    }
    reached(Step::FileSynced);
    if (::rename(temporary.c_str(), fullPath.c_str()) != 0) {
        error = failure("cannot replace", fullPath, errno);
        ::unlink(temporary.c_str());
        return false;
    }
    reached(Step::Renamed);
    // The new contents are in place either way; a failed folder sync only weakens how sure
    // it is that they survive a power cut, so it does not fail the write.
    syncFolder(folder);
    reached(Step::FolderSynced);
    return true;
}

} // namespace

std::string lockPathFor(const std::string& fullPath) {
    return fullPath + ".lock";
}

std::string nextTemporaryPathFor(const std::string& fullPath) {
    return temporaryPath(fullPath, nextSerial.load());
}

void setStepHook(StepHook hook) {
    stepHook.store(hook);
}

bool write(const std::string& fullPath, const std::vector<uint8_t>& bytes, std::string& error) {
    std::error_code ignored; // a folder that cannot be made shows as the failed create below
    fs::create_directories(folderOf(fullPath), ignored);
    const WriterLock lock(fullPath, LockFile::Create);
    return replace(fullPath, bytes, error);
}

bool checkOutputPath(const std::string& fullPath, std::string& error) {
    struct stat status {};
    if (::lstat(fullPath.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            return true;
        }
        error = failure("cannot look at", fullPath, errno);
        return false;
    }
    if (S_ISREG(status.st_mode)) {
        return true;
    }
    const char* kind = S_ISDIR(status.st_mode)    ? "a folder"
                       : S_ISLNK(status.st_mode)  ? "a symbolic link"
                       : S_ISFIFO(status.st_mode) ? "a FIFO"
                       : S_ISSOCK(status.st_mode) ? "a socket"
                                                  : "a device";
    error = fullPath + " is " + kind + ", not a regular file: left as it is";
    return false;
}

bool writeOutput(const std::string& fullPath, const std::vector<uint8_t>& bytes,
                 std::string& error) {
    return checkOutputPath(fullPath, error) && replace(fullPath, bytes, error);
}

int removeUnfinished(const std::string& fullPath) {
    // With the lock held no write of this file is running anywhere, so every temporary
    // file is a dead one; without it only those whose writer has gone are. No lock file
    // is made here: a store that is only read leaves the folder as it found it.
    const WriterLock lock(fullPath, LockFile::UseExisting);
    const std::string prefix = fs::path(fullPath).filename().string() + ".tmp";
    std::error_code error;
    int removed = 0;
    for (const auto& entry : fs::directory_iterator(folderOf(fullPath), error)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string_view suffix = std::string_view(name).substr(prefix.size());
        bool stale = suffix.empty(); // the fixed name older versions wrote
        if (!stale && suffix[0] == '-') {
            const pid_t writer = writerOf(suffix.substr(1));
            stale = writer != 0 && (lock.held() || !processIsRunning(writer));
        }
        // Files and links only: a folder at such a name is nobody's unfinished write.
        std::error_code statusError;
        if (stale && !fs::is_directory(entry.symlink_status(statusError)) &&
            ::unlink(entry.path().c_str()) == 0)
            ++removed;
    }
    return removed;
}

} // namespace AtomicFileWriter

} // namespace engine
