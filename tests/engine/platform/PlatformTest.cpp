/*
 * Checks the process-wide Platform registry, the defaults it gives when nothing is installed, and
 * several services on their own. The registry tests call reset first, because installed services
 * stay in place from one test to the next. The remaining tests build their clock, file system or
 * font metrics directly and so do not depend on what is installed. The file tests work in
 * temporary folders.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/ClockSource.h"
#include "engine/platform/EstimatedFontMetrics.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/FrozenClock.h"
#include "engine/platform/HostServices.h"
#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/SystemClock.h"
#include "tests/engine/PlatformTestFolder.h"

#include <gtest/gtest.h>

namespace {

using engine::Platform;
using engine::testing::TestFolder;

// The two readings differ so that a mix-up of the monotonic and the wall clock would show.
struct FixedClock : engine::ClockSource {
    int64_t monotonicMicroseconds() const override { return 5; }
    int64_t wallMilliseconds() const override { return 7; }
};

TEST(Platform, UnsetServicesFallBackToDefaults) {
    Platform::reset();
    EXPECT_EQ(Platform::renderer(), nullptr);
    EXPECT_FALSE(Platform::host().openUrl("https://example.invalid"));
    // Without a backend the clipboard still remembers its text, while opening an address reports
    // failure.
    Platform::host().setClipboardText("copied");
    EXPECT_EQ(Platform::host().getClipboardText(), "copied");
    // The default file system writes into a temporary folder, not the player's.
    const std::string folder = Platform::files().writableFolder();
    EXPECT_NE(folder, engine::LocalFileSystem::defaultUserFolder());
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    FixedClock clock;
    engine::PlatformServices services;
    // The registry is given the address of a local object, so the reset below has to come before
    // the clock goes out of scope.
    services.clock = &clock;
    Platform::install(services);
    EXPECT_EQ(Platform::clock().monotonicMicroseconds(), 5);
    EXPECT_EQ(Platform::clock().wallMilliseconds(), 7);
    Platform::reset();
    // The cast makes both sides pointers to the same base type, and the comparison is by identity,
    // not by reading.
    EXPECT_NE(&Platform::clock(), static_cast<engine::ClockSource*>(&clock));
}

TEST(Platform, WithoutABackendTheClockStandsStillAtAFixedDate) {
    // Code that forgot to install a clock reads one fixed moment, never the wall clock.
    Platform::reset();
    EXPECT_EQ(Platform::clock().monotonicMicroseconds(), 0);
    EXPECT_EQ(Platform::clock().wallMilliseconds(), engine::FrozenClock::kWallMilliseconds);
}

TEST(Platform, SystemClockIsMonotonicAndInTheRightUnits) {
    const engine::SystemClock clock;
    const int64_t first = clock.monotonicMicroseconds();
    // Equality is allowed because two readings can fall within the same microsecond.
    EXPECT_GE(clock.monotonicMicroseconds(), first);
    // Some time after 2020-01-01 and before 2100-01-01, in milliseconds.
    EXPECT_GT(clock.wallMilliseconds(), 1577836800000);
    EXPECT_LT(clock.wallMilliseconds(), 4102444800000);
}

TEST(Platform, AtomicWriteReplacesWholeFilesOrNothing) {
    TestFolder folder;
    engine::LocalFileSystem& files = folder.files();
    // Neither "deep" nor "er" exists yet, so the first write must create both folders.
    const std::string path = folder.path() + "deep/er/save.dat";
    std::string error;
    ASSERT_TRUE(files.writeBytesAtomically(path, {1, 2, 3}, error)) << error;
    // The second write is shorter than the first, so any bytes left over from {1, 2, 3} would be
    // seen.
    ASSERT_TRUE(files.writeBytesAtomically(path, {9}, error)) << error;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(files.readBytes(path, bytes));
    EXPECT_EQ(bytes, std::vector<uint8_t>{9});
    // The lock file stays beside the saved file, and no temporary file may remain.
    EXPECT_EQ(TestFolder::namesIn(folder.path() + "deep/er"),
              (std::vector<std::string>{"save.dat", "save.dat.lock"}));

    // A file where the folder should be: the write fails and says where.
    EXPECT_FALSE(files.writeBytesAtomically(path + "/inner", {4, 4}, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    ASSERT_TRUE(files.readBytes(path, bytes));
    EXPECT_EQ(bytes, std::vector<uint8_t>{9});

    EXPECT_FALSE(files.readBytes(folder.path() + "none", bytes));
    // The buffer still held {9} from the read before, so a failed read has to empty it.
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(files.renameFile(path, path + ".moved"));
    // The first rename took the file away, so there is nothing left to rename.
    EXPECT_FALSE(files.renameFile(path, path + ".again"));
    EXPECT_TRUE(files.removeFile(path + ".moved"));
    EXPECT_FALSE(files.removeFile(path + ".moved"));
}

TEST(Platform, TemporaryFolderIsRemovedWithItsFileSystem) {
    std::string folder;
    {
        auto files = engine::LocalFileSystem::withTemporaryFolder();
        folder = files->writableFolder();
        std::string error;
        // The folder gets a file in a subfolder, so that its removal has to work on a folder with
        // contents.
        ASSERT_TRUE(files->writeBytesAtomically(folder + "a/b", {1}, error));
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(Platform, EstimatedFontMetricsCountCodePointsPerLine) {
    const engine::EstimatedFontMetrics fonts;
    // Each code point is 0.6 of the font size wide, the widest line gives the width, and each line
    // is one font size high. "ab\nabcd\n" is therefore 4 × 12 = 48 wide and, since the final line
    // break opens a third line, 60 high. Empty text has no height at all.
    const struct {
        const char* text;
        float width;
        float height;
    } cases[] = {
        {"", 0.0f, 0.0f},
        {"Level", 5 * 0.6f * 20, 20},
        {"Ünï", 3 * 0.6f * 20, 20}, // two-byte characters count once
        {"ab\nabcd\n", 4 * 0.6f * 20, 3 * 20.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const engine::Size size = fonts.measureText(c.text, "", 20.0f);
        EXPECT_FLOAT_EQ(size.width, c.width);
        EXPECT_FLOAT_EQ(size.height, c.height);
    }
}

} // namespace
