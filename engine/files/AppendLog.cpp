#include "engine/files/AppendLog.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

AppendLog::AppendLog(std::string path, const char* tag, const char* whenRefused, size_t capBytes)
    : _path(std::move(path)), _tag(tag), _whenRefused(whenRefused), _capBytes(capBytes),
      _saveLog(tag) {}

void AppendLog::refuse(const char* reason) {
    _refused = true;
    logError(_tag, "%s %s; nothing is written to it this run, %s", _path.c_str(), reason,
             _whenRefused);
}

int AppendLog::open() {
    // What is at the name is looked at before it is opened: not every file system keeps to the
    // flags below (node's, under the wasm build, drops O_NONBLOCK, so opening a FIFO would wait
    // for a reader for ever). The flags and the fstat still guard the moment in between.
    struct stat named {};
    if (::lstat(_path.c_str(), &named) == 0) {
        if (S_ISLNK(named.st_mode)) {
            refuse("is a link");
            return -1;
        }
        if (!S_ISREG(named.st_mode)) {
            refuse("is not a regular file");
            return -1;
        }
    }
    const int fd = ::open(
        _path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == ELOOP)
            refuse("is a link");
        else if (errno == ENXIO || errno == EISDIR)
            refuse("is not a regular file");
        else
            _saveLog.failed(_path, std::strerror(errno), "the line is lost");
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        refuse("is not a regular file");
        return -1;
    }
    return fd;
}

AppendLog::Result AppendLog::append(const std::string& line) {
    if (_refused)
        return Result::Refused;
    int fd = open();
    if (fd < 0)
        return _refused ? Result::Refused : Result::Failed;
    const std::string text = line + '\n';
    struct stat status {};
    ::fstat(fd, &status);
    if (status.st_size > 0 && static_cast<size_t>(status.st_size) + text.size() > _capBytes) {
        ::close(fd);
        // rename replaces whatever is at "<name>.1" without following it.
        const std::string older = _path + ".1";
        if (std::rename(_path.c_str(), older.c_str()) != 0) {
            _saveLog.failed(
                _path, std::string("cannot rename it to ") + older + ": " + std::strerror(errno),
                "the line is lost");
            return Result::Failed;
        }
        fd = open();
        if (fd < 0)
            return _refused ? Result::Refused : Result::Failed;
        status.st_size = 0;
    }
    std::string reason;
    // One write: a local file takes a line whole unless the disk is full, and a part written
    // then is cut off below.
    const ssize_t wrote = ::write(fd, text.data(), text.size());
    if (wrote != static_cast<ssize_t>(text.size())) {
        reason = wrote < 0 ? std::strerror(errno) : "the disk took only a part of the line";
        // A full disk may have taken part of the line: cut it off, so the file stays whole lines.
        if (::ftruncate(fd, status.st_size) != 0)
            reason += "; a part of the line may remain";
    }
    ::close(fd);
    if (!reason.empty()) {
        _saveLog.failed(_path, reason, "the line is lost");
        return Result::Failed;
    }
    _saveLog.succeeded(_path);
    return Result::Written;
}

} // namespace engine
