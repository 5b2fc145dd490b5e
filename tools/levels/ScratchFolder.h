// A folder of its own below the temporary folder, removed with everything in it when the object
// goes: the game's settings of a picture run and the pictures a tool draws before it writes its
// output go there, never into a player's folder.
#pragma once

#include <filesystem>

namespace leveltools {

class ScratchFolder {
public:
    // Made with a fresh name only this process knows (mkdtemp): nothing planted in the temporary
    // folder is used or removed. An empty path when it cannot be made.
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace leveltools
