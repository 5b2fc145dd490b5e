/*
 * Resolves paths through the error-code forms of std::filesystem, so a path that cannot be
 * resolved yields a fallback instead of an exception.
 */
#include "app/desktop/ResourceLocation.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string defaultResourceRoot(const std::string& programPath, const std::string& programName,
                                const std::string& buildRoot) {
    std::error_code error;
    const fs::path program = fs::canonical(programPath, error);
    if (error) {
        return buildRoot;
    }
    // The first parent_path drops the program's file name, the second its folder.
    const fs::path installed =
        program.parent_path().parent_path() / "share" / "games" / programName;
    return fs::is_directory(installed, error) ? installed.string() : buildRoot;
}

std::string wholePath(const std::string& path) {
    std::error_code error;
    const fs::path whole = fs::absolute(path, error);
    // Folds "." and ".." by text alone, so the path need not exist yet.
    return error || whole.empty() ? path : whole.lexically_normal().string();
}
