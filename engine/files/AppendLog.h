// A file in the writable folder that the game appends lines to (the desktop analytics),
// opened the way every file the game writes is, and kept to a size.
//
// - Never through a link (O_NOFOLLOW) and never blocking (O_NONBLOCK, and the name looked at
//   first, for file systems that do not keep to the flags): a link, a FIFO, a
//   device or a folder at the name is refused with one log line, and the log is not tried again
//   for the life of this object, so a hostile name costs one line, not a hang or a write
//   outside the folder.
// - Capped: a line that would take the file past capBytes first renames it to "<name>.1"
//   (replacing the one before), so the two together hold at most twice the cap.
// - A write that fails (a full disk) leaves no torn line behind; the first failure is logged,
//   and once more the first line written after it (SaveFailureLog.h).
// It writes through POSIX directly, as the atomic writer does: a phone's writable folder is a
// local disk too.
#pragma once

#include "engine/files/SaveFailureLog.h"

#include <cstddef>
#include <string>

namespace engine {

class AppendLog {
public:
    // 1 MiB: about 8,000 shots of analytics lines (about 127 bytes a shot).
    static constexpr size_t kDefaultCapBytes = 1024 * 1024;

    enum class Result {
        Written,
        Failed,  // this line is lost; later lines are tried again
        Refused, // nothing at the name is written, this line or any later one
    };

    // tag: the log tag of the file's owner; whenRefused: what the owner does instead, for the
    // line that refuses the name ("the analytics stay in memory").
    AppendLog(std::string path, const char* tag, const char* whenRefused,
              size_t capBytes = kDefaultCapBytes);

    // Appends line and a newline.
    Result append(const std::string& line);

    const std::string& path() const { return _path; }

private:
    // The file opened for appending, or -1 (logged when refused or failed).
    int open();
    void refuse(const char* reason);

    std::string _path;
    const char* _tag;
    const char* _whenRefused;
    size_t _capBytes;
    bool _refused = false;
    SaveFailureLog _saveLog;
};

} // namespace engine
