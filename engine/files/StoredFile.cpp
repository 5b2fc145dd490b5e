#include "engine/files/StoredFile.h"

#include "engine/base/Log.h"
#include "engine/files/SetAside.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Platform.h"

namespace engine {

bool loadStoredFile(const std::string& path, const char* tag, const char* fallback,
                    const StoredFileParser& parse) {
    FileSystem& files = Platform::files();
    // A temporary file left by a save that never reached its rename is incomplete or at best
    // as new as values the player never saw saved: the last complete file wins.
    if (const int removed = files.removeUnfinishedWrites(path))
        logInfo(tag, "removed %d unfinished file(s) beside %s", removed, path.c_str());
    if (!files.exists(path))
        return false;

    std::vector<uint8_t> bytes;
    std::string error;
    if (!files.isFile(path))
        error = "it is not a file"; // a folder would make every save fail
    else if (!files.readBytes(path, bytes))
        error = "it cannot be read";
    else if (parse(bytes, error))
        return true;
    const std::string aside = setAsideCorruptFile(path, bytes);
    const std::string kept = aside.empty() ? "it could not be moved aside" : "moved to " + aside;
    logError(tag, "%s is corrupt (%s); %s; %s", path.c_str(), error.c_str(), kept.c_str(),
             fallback);
    return false;
}

} // namespace engine
