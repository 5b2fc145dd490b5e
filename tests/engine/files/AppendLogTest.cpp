// The append-only log file: what it refuses at its name, its cap, and a full disk.
#include "engine/files/AppendLog.h"

#include "tests/engine/PlantedFifo.h"
#include "tests/engine/PlatformTestFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using engine::AppendLog;
using engine::testing::FailingFolder;
using engine::testing::LogCapture;
using engine::testing::TestFolder;
namespace fs = std::filesystem;

// Each case plants something at the log's path before the AppendLog is made, then appends twice.
// Both appends must come back Refused, but the pair gives a single log line, which carries the
// path and the caller's text on what happens to the lines instead.
TEST(AppendLog, ANameThatIsNoRegularFileIsRefusedWithOneLineAndNeverWrittenThrough) {
    struct Case {
        const char* what;
        // Puts something at path; outside is a file beside the folder a link may point to.
        void (*plant)(const std::string& path, const std::string& outside);
    };
    const Case cases[] = {
        {"a FIFO without a reader",
         [](const std::string& path, const std::string&) { engine::testing::plantFifo(path); }},
        {"a link to a file outside",
         [](const std::string& path, const std::string& outside) {
             fs::create_symlink(outside, path);
         }},
        {"a dangling link",
         [](const std::string& path, const std::string& outside) {
             // The target does not exist, so an open that follows the link and may create files
             // would make one outside the folder.
             fs::create_symlink(outside + ".gone", path);
         }},
        {"a link to a device", [](const std::string& path,
                                  const std::string&) { fs::create_symlink("/dev/null", path); }},
        {"a folder",
         [](const std::string& path, const std::string&) { fs::create_directory(path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        const std::string path = folder.path() + "log.jsonl";
        const std::string outside = folder.write("elsewhere/kept.txt", "kept\n");
        c.plant(path, outside);
        LogCapture log;
        AppendLog appendLog(path, "analytics", "the lines stay in memory");
        EXPECT_EQ(appendLog.append("one"), AppendLog::Result::Refused);
        EXPECT_EQ(appendLog.append("two"), AppendLog::Result::Refused);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].message.find(path), std::string::npos) << log.lines[0].message;
        EXPECT_NE(log.lines[0].message.find("the lines stay in memory"), std::string::npos);
        EXPECT_EQ(TestFolder::read(outside), "kept\n");
        // symlink_status looks at the entry itself, not at what a link points to. With plain
        // status the link to kept.txt would count as a regular file and fail this check.
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(path)));
    }
}

TEST(AppendLog, ALineThatWouldPassTheCapMovesTheFileToDotOne) {
    TestFolder folder;
    const std::string path = folder.path() + "log.jsonl";
    folder.write("log.jsonl.1", "the oldest\n");
    // With a cap of 20, the a and b lines make 18 bytes. The c line would make 27, so the file
    // moves to .1 and replaces "the oldest". c and d make 18 again, and the long line moves them
    // to .1 over a and b.
    AppendLog appendLog(path, "analytics", "", 20);
    for (const char* line :
         {"aaaaaaaa", "bbbbbbbb", "cccccccc", "dddddddd", "eeeeeeeeeeeeeeeeeeeee"})
        EXPECT_EQ(appendLog.append(line), AppendLog::Result::Written) << line;
    // 9 + 9 bytes fit in 20; the third line starts a new file, and so does the long one, which
    // stands alone.
    EXPECT_EQ(TestFolder::read(path + ".1"), "cccccccc\ndddddddd\n");
    EXPECT_EQ(TestFolder::read(path), "eeeeeeeeeeeeeeeeeeeee\n");
}

TEST(AppendLog, AFullDiskIsLoggedOnceAndAgainWhenALineIsWrittenAndLeavesNoTornLine) {
    TestFolder folder;
    const std::string path = folder.path() + "log.jsonl";
    AppendLog appendLog(path, "analytics", "");
    ASSERT_EQ(appendLog.append("first"), AppendLog::Result::Written);
    FailingFolder disk(folder.path());
    LogCapture log(engine::LogLevel::Info);
    disk.setDiskFull(true);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(appendLog.append("lost"), AppendLog::Result::Failed);
    // Fifteen failures in a row give one line. It carries the system's text for EFBIG, the error
    // of a write past a file size limit.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].message.find("File too large"), std::string::npos)
        << log.lines[0].message;
    disk.setDiskFull(false);
    EXPECT_EQ(appendLog.append("second"), AppendLog::Result::Written);
    EXPECT_EQ(appendLog.append("third"), AppendLog::Result::Written);
    // "second" brings the notice that saving works again and "third" adds nothing, so the count
    // goes from 1 to 2.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[1].message.find("saves again"), std::string::npos);
    // The failed lines are not kept for later: none of the 15 "lost" appends turns up once there
    // is room again.
    EXPECT_EQ(TestFolder::read(path), "first\nsecond\nthird\n");
}

} // namespace
