#include "engine/files/SetAside.h"

#include "engine/platform/AtomicFileWriter.h"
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

// The first "<file>.corrupt-<time>[-n]" that is free.
std::string freeAsideName(const FileSystem& files, const std::string& filePath) {
    const std::string base = filePath + ".corrupt-" + utcTimestamp();
    std::string aside = base;
    for (int n = 2; files.exists(aside); ++n)
        aside = base + "-" + std::to_string(n);
    return aside;
}

} // namespace

std::string setAsideCorruptFile(const std::string& filePath, const std::vector<uint8_t>& bytes) {
    FileSystem& files = Platform::files();
    const std::string aside = freeAsideName(files, filePath);
    if (files.renameFile(filePath, aside))
        return aside;
    return bytes.empty() ? std::string() : keepCopyAside(filePath, bytes);
}

std::string keepCopyAside(const std::string& filePath, const std::vector<uint8_t>& bytes) {
    FileSystem& files = Platform::files();
    const std::string aside = freeAsideName(files, filePath);
    std::string ignored; // the caller's one line says the file could not be kept
    const bool kept = files.writeBytesAtomically(aside, bytes, ignored);
    // The writers' lock serves files written again and again; nobody writes this one again.
    files.removeFile(AtomicFileWriter::lockPathFor(aside));
    return kept ? aside : std::string();
}

} // namespace engine
