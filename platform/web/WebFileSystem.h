// Files in the browser: the resources are the preloaded memory file system, the writable folder
// is kept in IndexedDB. Every completed atomic write is copied to IndexedDB, so progress
// survives a reload and a closed tab. While another tab of the game holds the progress, or the
// browser refuses IndexedDB, writes are refused here (the game plays on, nothing is stored).
#pragma once

#include "engine/platform/LocalFileSystem.h"

namespace platform_web {

class WebFileSystem : public engine::LocalFileSystem {
public:
    enum class Storage { Kept, OtherTab, Refused };

    WebFileSystem(const std::string& writableFolder, Storage storage);

    Storage storage() const { return _storage; }

    bool writeBytesAtomically(const std::string& fullPath, const std::vector<uint8_t>& bytes,
                              std::string& error) override;
    int removeUnfinishedWrites(const std::string& fullPath) override;
    bool renameFile(const std::string& from, const std::string& to) override;
    bool removeFile(const std::string& fullPath) override;

private:
    // False (with the reason) when this tab must not write.
    bool writable(std::string* error) const;

    Storage _storage;
};

} // namespace platform_web
