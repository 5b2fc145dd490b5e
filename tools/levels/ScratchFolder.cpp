/*
 * The constructor lets mkdtemp fill in the pattern's last six letters and create the folder; _path
 * stays empty on failure, so the destructor then removes nothing.
 */
#include "tools/levels/ScratchFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace leveltools {

ScratchFolder::ScratchFolder() {
    std::error_code ignored;
    std::string pattern =
        (std::filesystem::temp_directory_path(ignored) / "pellora-levels-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) {
        _path = pattern;
    }
}

ScratchFolder::~ScratchFolder() {
    if (!_path.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
}

} // namespace leveltools
