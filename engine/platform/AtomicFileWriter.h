// Atomic whole-file writes on a local disk: the one way the engine and the game replace a
// file they own (the settings, Persistable's map files, score tables, anything written
// later). A reader, another running copy of the game included, sees the old contents or the
// new ones, never a mix, and a crash or a kill at any moment leaves one of the two.
//
// Game code does not call this directly: it writes through the installed file system,
//     std::string error;
//     if (!engine::Platform::files().writeBytesAtomically(path, bytes, error))
//         engine::logError("scores", "cannot save %s (%s)", path.c_str(), error.c_str());
// or through engine::FileUtils::writeDataToFile / writeStringToFile, which log that line
// themselves. The desktop and headless backends' LocalFileSystem lands here.
//
// One write of "<target>":
//   1. takes an advisory lock (flock) on "<target>.lock" in the same folder, so that writers
//      of one file in several processes take turns;
//   2. creates its own temporary file "<target>.tmp-<pid>-<serial>" exclusively and without
//      following links (a link planted there is never written through);
//   3. writes the bytes, syncs the file, renames it over the target and syncs the folder.
// A write that fails at any step removes its temporary file and leaves the target as it was.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

namespace AtomicFileWriter {

// Replaces fullPath with bytes, creating missing folders. False with a one-line reason in
// error when any step fails; logs nothing, the caller says what could not be saved.
bool write(const std::string& fullPath, const std::vector<uint8_t>& bytes, std::string& error);

// Writes a tool's output at a path a user names (a picture, a map file, a record): the same
// temporary file and rename as write(), over a regular file or nothing only. Anything else at
// fullPath (a link, a FIFO, a device, a folder) is refused with a one-line reason and left as
// it is, never followed or opened. No writers' lock and no folder is made, so a refused or
// failed write leaves nothing behind.
bool writeOutput(const std::string& fullPath, const std::vector<uint8_t>& bytes,
                 std::string& error);
// The check writeOutput makes first, for a tool that refuses before it does its work: true when
// nothing or a regular file is at fullPath; else false with the one-line reason.
bool checkOutputPath(const std::string& fullPath, std::string& error);

// Removes the temporary files that writes of fullPath left behind when their process died
// before the rename (and the fixed-name "<target>.tmp" of older versions). A temporary file
// of a write still running in another process is kept. Returns how many were removed.
int removeUnfinished(const std::string& fullPath);

// The lock file beside fullPath that serialises its writers.
std::string lockPathFor(const std::string& fullPath);
// The temporary file the next write of fullPath from this process tries first.
std::string nextTemporaryPathFor(const std::string& fullPath);

// The points of a write at which a crash test stops the process.
enum class Step { Written, FileSynced, Renamed, FolderSynced };
using StepHook = void (*)(Step step);
// Calls hook after each step of every write (nullptr: none). For crash tests only.
void setStepHook(StepHook hook);

} // namespace AtomicFileWriter

} // namespace engine
