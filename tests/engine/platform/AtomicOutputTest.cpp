// A tool's output written at a path a user names: over nothing or a regular file only; what
// else is there is refused with one line and left exactly as it was, never followed.
#include "engine/platform/AtomicFileWriter.h"
#include "tests/engine/PlantedFifo.h"
#include "tests/engine/PlatformTestFolder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using engine::AtomicFileWriter::writeOutput;
using engine::testing::TestFolder;

// Spells "new", distinct from the "old" and "kept" planted below, so that reading a file back
// tells whose content it holds.
const std::vector<uint8_t> kBytes{'n', 'e', 'w'};

TEST(AtomicOutput, WritesOverNothingOrARegularFileAndRefusesEverythingElse) {
    TestFolder folder;
    // The symbolic link's target. It is read again after all the cases: a write that followed the
    // link would have turned its content into "new".
    const std::string outside = folder.write("outside", "outside");
    const struct {
        const char* kind;
        std::function<void(const std::string&)> make;
        const char* refusal; // empty: written
        // Null for the two written cases; it is called only in the refusal branch, where the table
        // gives each case one.
        std::function<bool(const std::string&)> untouched;
    } cases[] = {
        {"nothing", [](const std::string&) {}, "", nullptr},
        {"regular file", [&](const std::string& p) { std::ofstream(p) << "old"; }, "", nullptr},
        {"symbolic link", [&](const std::string& p) { fs::create_symlink(outside, p); },
         "is a symbolic link",
         [&](const std::string& p) { return fs::read_symlink(p) == outside; }},
        {"FIFO", [](const std::string& p) { engine::testing::plantFifo(p); }, "is a FIFO",
         [](const std::string& p) { return fs::is_fifo(fs::symlink_status(p)); }},
        {"empty folder", [](const std::string& p) { fs::create_directory(p); }, "is a folder",
         [](const std::string& p) { return fs::is_empty(p); }},
        {"full folder",
         [](const std::string& p) {
             // The file inside shows more than that a folder is still there: one emptied or
             // replaced could not give back "kept".
             fs::create_directory(p);
             std::ofstream(p + "/kept") << "kept";
         },
         "is a folder",
         [](const std::string& p) { return TestFolder::read(p + "/kept") == "kept"; }},
    };
    for (const auto& c : cases) {
        // Each kind gets a path of its own, so its entry stays until the count at the end: six of
        // these and "outside" make 7.
        const std::string path = folder.path() + "out-" + std::string(c.kind);
        c.make(path);
        std::string error;
        const bool written = writeOutput(path, kBytes, error);
        if (*c.refusal == '\0') {
            EXPECT_TRUE(written) << c.kind << ": " << error;
            // symlink_status does not follow links, so the entry itself has to be a regular file.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << c.kind;
            EXPECT_EQ(TestFolder::read(path), "new") << c.kind;
        } else {
            EXPECT_FALSE(written) << c.kind;
            EXPECT_EQ(error, path + " " + c.refusal + ", not a regular file: left as it is");
            EXPECT_TRUE(c.untouched(path)) << c.kind;
        }
    }
    EXPECT_EQ(TestFolder::read(outside), "outside");
    // Nothing but the outputs themselves: no lock file, no temporary file.
    EXPECT_EQ(folder.fileNames().size(), 1u + std::size(cases));
}

TEST(AtomicOutput, AFailedWriteLeavesTheOldFileAndNothingBeside) {
    TestFolder folder;
    const std::string path = folder.write("out.png", "old");
    engine::testing::FailingFolder full(folder.path());
    full.setDiskFull(true);
    std::string error;
    EXPECT_FALSE(writeOutput(path, kBytes, error));
    full.setDiskFull(false);
    // rfind from position 0 matches only at the start, so this tests a prefix and leaves the rest
    // of the temporary name open.
    EXPECT_EQ(error.rfind("cannot write " + path + ".tmp-", 0), 0u) << error;
    EXPECT_EQ(TestFolder::read(path), "old");
    // The whole listing is compared: a leftover temporary file would be a second entry.
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"out.png"});
}

} // namespace
