// platform_web::WebFileSystem: the local file system's writes, then a copy to IndexedDB.
#include "platform/web/WebFileSystem.h"

#include "platform/web/WebBridge.h"

namespace platform_web {

// The storage mode is set only here, so a change of mode needs a new object.
WebFileSystem::WebFileSystem(const std::string& writableFolder, Storage storage)
    : engine::LocalFileSystem(writableFolder), _storage(storage) {}

bool WebFileSystem::writable(std::string* error) const {
    if (_storage == Storage::OtherTab) {
        if (error) {
            *error = "the game is open in another tab, which keeps the progress";
        }
        return false;
    }
    return true;
}

bool WebFileSystem::writeBytesAtomically(const std::string& fullPath,
                                         const std::vector<uint8_t>& bytes, std::string& error) {
    // The tab check comes first, so in a tab that must not write the base class is never called
    // and no file is touched; error then holds the reason.
    if (!writable(&error) ||
        !engine::LocalFileSystem::writeBytesAtomically(fullPath, bytes, error)) {
        return false;
    }
    // Only Kept copies to IndexedDB. With Refused the local write alone counts as success.
    if (_storage == Storage::Kept) {
        pelloraWebSync();
    }
    return true;
}

// A tab that must not write reports 0, the same answer as when nothing was removed.
int WebFileSystem::removeUnfinishedWrites(const std::string& fullPath) {
    return writable(nullptr) ? engine::LocalFileSystem::removeUnfinishedWrites(fullPath) : 0;
}

bool WebFileSystem::renameFile(const std::string& from, const std::string& to) {
    if (!writable(nullptr) || !engine::LocalFileSystem::renameFile(from, to)) {
        return false;
    }
    if (_storage == Storage::Kept) {
        pelloraWebSync();
    }
    return true;
}

bool WebFileSystem::removeFile(const std::string& fullPath) {
    if (!writable(nullptr) || !engine::LocalFileSystem::removeFile(fullPath)) {
        return false;
    }
    // The removal has to reach IndexedDB too, or the stored copy would still hold the file.
    if (_storage == Storage::Kept) {
        pelloraWebSync();
    }
    return true;
}

} // namespace platform_web
