/*
 * Moves an unusable file to a free name that carries the UTC time, first by renaming it and, where
 * that fails, by writing the caller's bytes there.
 */
#include "engine/files/SetAside.h"

#include "engine/platform/ClockSource.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Platform.h"

#include <ctime>

namespace engine {

namespace {

// "20261222T212500Z" for the wall clock's current second.
std::string utcTimestamp() {
    const std::time_t seconds =
        static_cast<std::time_t>(Platform::clock().wallMilliseconds() / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

} // namespace

std::string setAsideCorruptFile(const std::string& filePath, const std::vector<uint8_t>& bytes) {
    FileSystem& files = Platform::files();
    const std::string base = filePath + ".corrupt-" + utcTimestamp();
    std::string aside = base;
    // Three files set aside within one second end in "Z", "Z-2" and "Z-3".
    for (int n = 2; files.exists(aside); ++n)
        aside = base + "-" + std::to_string(n);
    if (files.renameFile(filePath, aside))
        return aside;
    std::string ignored; // the caller's one line says the file could not be kept
    // Writing a copy leaves the original in place. Without bytes there is nothing to keep, so the
    // result is empty.
    if (!bytes.empty() && files.writeBytesAtomically(aside, bytes, ignored))
        return aside;
    return std::string();
}

} // namespace engine
