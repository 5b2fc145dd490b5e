// Reading back a file the game keeps whole in its writable folder and replaces atomically on
// every save (the settings, the leaderboards). Whatever is at its name, the game starts:
//   - temporary files of saves whose process died before the rename are removed (the last
//     complete file wins; those of another running copy are kept);
//   - nothing at the name: nothing to read, nothing logged;
//   - a folder, a FIFO or anything else that is not a regular file, a file that cannot be read,
//     or one the caller's parser refuses: it is set aside as "<name>.corrupt-<UTC time>"
//     (SetAside.h), so the player's bytes survive and the next save starts afresh, with one
//     log line "<path> is corrupt (<reason>); moved to <aside>; <fallback>".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Takes the file's bytes; false with a short reason in error when they are unusable.
using StoredFileParser = std::function<bool(const std::vector<uint8_t>& bytes, std::string& error)>;

// True when the file was read and parse took it; false when there was none or it was set
// aside (logged under tag, ending in fallback).
bool loadStoredFile(const std::string& path, const char* tag, const char* fallback,
                    const StoredFileParser& parse);

} // namespace engine
