// Keeping a file that cannot be read out of the way: it is renamed to
// "<name>.corrupt-<UTC time>" (with "-2", "-3", ... when that exists), so no later corruption
// overwrites it and the next write starts afresh.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Renames the file, or writes its bytes under the new name where renaming fails (some
// packaged or sandboxed folders). Returns the new name, or empty when it could not be kept.
std::string setAsideCorruptFile(const std::string& filePath, const std::vector<uint8_t>& bytes);

// Writes bytes under that name and leaves the file where it is: for a file read in part, whose
// next save would drop what could not be read. Returns the new name, or empty when the copy
// could not be written.
std::string keepCopyAside(const std::string& filePath, const std::vector<uint8_t>& bytes);

} // namespace engine
