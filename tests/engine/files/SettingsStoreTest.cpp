/*
 * Checks the settings store against real folders: what survives a flush and a restart, how damaged
 * files, full disks and stray entries are handled, and which folder the store settles on. A value
 * goes from a setter into memory, from there into the file by flush, and comes back through a
 * getter after restart has closed and reopened the store. The store is one shared instance, so a
 * test points it at a TestFolder of its own with open, or leaves it closed to see what the first
 * use picks. LogCapture counts the lines a problem may cost, and FailingFolder makes writes fail.
 */
#include "engine/files/SettingsStore.h"

#include "engine/files/XmlText.h"
#include "engine/platform/AtomicFileWriter.h"
#include "tests/engine/PlatformTestFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::SettingsStore;
using engine::testing::FailingFolder;
using engine::testing::LogCapture;
using engine::testing::TestFolder;

// Stands for a process restart: everything in memory is gone, the file is read again.
void restart(const TestFolder& folder) {
    // close drops unflushed values instead of saving them. OnlyFlushedValuesSurviveRestart depends
    // on this.
    SettingsStore::getInstance().close();
    SettingsStore::getInstance().open(folder.path());
}

// The defaults given to the getters after the restart differ from the stored values, so a key that
// got lost cannot pass for one that was read.
TEST(SettingsStore, TypedValuesSurviveFlushAndRestart) {
    TestFolder folder;
    SettingsStore& store = SettingsStore::getInstance();
    store.open(folder.path());
    store.setBoolForKey("sound-enable", false);
    store.setIntegerForKey("CurrentLevel", -42);
    store.setFloatForKey("volume", 0.1f);
    // The spaces at both ends, the markup characters and the non-ASCII letter must all come
    // through the XML file unchanged.
    store.setStringForKey("name", "  <Ülla & \"Bob\">  ");
    ASSERT_TRUE(store.flush());

    restart(folder);
    EXPECT_FALSE(store.getBoolForKey("sound-enable", true));
    EXPECT_EQ(store.getIntegerForKey("CurrentLevel", 7), -42);
    // Compared with EXPECT_EQ and not with a tolerance: 0.1f is really about 0.10000000149, so the
    // file needs enough digits to lead back to the same float.
    EXPECT_EQ(store.getFloatForKey("volume", 9.0f), 0.1f); // exactly the float written
    EXPECT_EQ(store.getStringForKey("name", "x"), "  <Ülla & \"Bob\">  ");
    EXPECT_TRUE(store.hasKey("CurrentLevel"));
}

TEST(SettingsStore, AbsentKeysGiveTheirDefaults) {
    TestFolder folder;
    SettingsStore& store = SettingsStore::getInstance();
    store.open(folder.path());
    EXPECT_TRUE(store.getBoolForKey("music-enable", true));
    EXPECT_EQ(store.getIntegerForKey("ga_level_current", -1), -1);
    EXPECT_EQ(store.getFloatForKey("f", 2.5f), 2.5f);
    EXPECT_EQ(store.getStringForKey("s", "fallback"), "fallback");
    // Asking for music-enable with a default of true did not store that default.
    EXPECT_FALSE(store.hasKey("music-enable"));
    // Reads never create the file.
    EXPECT_TRUE(folder.fileNames().empty());
}

// The file holds CurrentLevel 5 while memory moves on to 6 and gains ga_level_count 3. Getters
// answer from memory until the restart, which brings back 5 and no ga_level_count.
TEST(SettingsStore, OnlyFlushedValuesSurviveRestart) {
    TestFolder folder;
    SettingsStore& store = SettingsStore::getInstance();
    store.open(folder.path());
    store.setIntegerForKey("CurrentLevel", 5);
    store.flush();
    // Written without a flush of their own; visible at once, lost by a restart.
    store.setIntegerForKey("ga_level_count", 3);
    store.setIntegerForKey("CurrentLevel", 6);
    EXPECT_EQ(store.getIntegerForKey("ga_level_count", 0), 3);

    restart(folder);
    EXPECT_EQ(store.getIntegerForKey("CurrentLevel", 0), 5);
    EXPECT_FALSE(store.hasKey("ga_level_count"));

    // A later flush carries the unflushed writes along.
    store.setIntegerForKey("ga_level_count", 4);
    store.setBoolForKey("sound-enable", true);
    store.flush();
    restart(folder);
    EXPECT_EQ(store.getIntegerForKey("ga_level_count", 0), 4);
}

TEST(SettingsStore, LeftoverTemporaryFileIsIgnoredAndRemoved) {
    TestFolder folder;
    SettingsStore& store = SettingsStore::getInstance();
    store.open(folder.path());
    store.setIntegerForKey("CurrentLevel", 12);
    store.flush();
    store.close();
    // A crash between writing the temporary file and renaming it.
    folder.write(std::string(SettingsStore::kFileName) + ".tmp", "<?xml version=\"1.0\"?><pli");

    LogCapture log;
    store.open(folder.path());
    EXPECT_EQ(store.getIntegerForKey("CurrentLevel", 0), 12);
    // The lock file stays in the folder between flushes; the leftover .tmp must be gone. Clearing
    // it away is routine and costs no log line.
    EXPECT_EQ(folder.fileNames(),
              (std::vector<std::string>{SettingsStore::kFileName, "settings.plist.lock"}));
    EXPECT_TRUE(log.lines.empty());
}

// A process that has ended: nothing can be writing under its pid.
pid_t pidOfAnEndedProcess() {
    // The child has to be reaped before its pid is used: until then it is a zombie, and its pid
    // still counts as an existing process.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// A free lock file settles the matter: no write is under way, so the leftover goes even though its
// pid, the test's own, is alive. Without a lock file the pid in the name decides, and a running
// writer's file stays because it may still be renamed into place.
TEST(SettingsStore, OnlyTemporaryFilesNoLiveWriterCanStillRenameAreRemovedAtOpen) {
    const struct {
        const char* why;
        bool lockFile; // the writers' lock file exists (and nobody holds it)
        pid_t writer;
        bool removed;
    } cases[] = {
        {"no lock file, the writer has ended", false, pidOfAnEndedProcess(), true},
        {"no lock file, the writer still runs", false, ::getpid(), false},
        {"the lock free: no write is under way", true, ::getpid(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TestFolder folder;
        folder.write(SettingsStore::kFileName, "<plist><dict><key>a</key><true/></dict></plist>");
        if (c.lockFile)
            folder.write("settings.plist.lock", "");
        // The name carries the writer's pid and then a number: pid 4242 gives
        // settings.plist.tmp-4242-3.
        const std::string unfinished =
            folder.write("settings.plist.tmp-" + std::to_string(c.writer) + "-3", "<pli");
        SettingsStore& store = SettingsStore::getInstance();
        store.open(folder.path());
        EXPECT_TRUE(store.getBoolForKey("a", false));
        EXPECT_EQ(std::filesystem::exists(unfinished), !c.removed);
    }
}

// Well-formed XML of the wrong shape counts as corrupt too: an array at the top, a key without a
// value, or an integer such as 1x. One bad entry condemns the whole file.
TEST(SettingsStore, CorruptFileIsMovedAsideAndDefaultsUsed) {
    // The second text is given with its length, 3 bytes and 7 letters, because it starts with a
    // NUL, where a plain C string would end.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"truncated XML", "<?xml version=\"1.0\"?><plist><dict><key>CurrentLevel</key><int"},
        {"not XML at all", std::string("\x00\xff\x13garbage", 10)},
        {"empty file", ""},
        {"array at the top", "<plist><array><integer>1</integer></array></plist>"},
        {"key without value", "<plist><dict><key>CurrentLevel</key></dict></plist>"},
        {"integer with letters", "<plist><dict><key>a</key><integer>1x</integer></dict></plist>"},
    };
    for (const auto& [reason, contents] : cases) {
        SCOPED_TRACE(reason);
        TestFolder folder;
        const std::string path = folder.write(SettingsStore::kFileName, contents);
        SettingsStore& store = SettingsStore::getInstance();

        LogCapture log;
        store.open(folder.path());
        EXPECT_EQ(store.getIntegerForKey("CurrentLevel", -1), -1);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, engine::LogLevel::Error);
        EXPECT_NE(log.lines[0].message.find("corrupt"), std::string::npos);

        // The bad file is kept, byte for byte, under a new name.
        const std::vector<std::string> names = folder.fileNames();
        // One name means that the bad file was moved and not copied, and that open alone makes
        // neither a new settings file nor a lock file.
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].rfind(std::string(SettingsStore::kFileName) + ".corrupt-", 0), 0u);
        EXPECT_EQ(TestFolder::read(folder.path() + names[0]), contents);

        // The next flush writes a good file that the next start reads.
        store.setIntegerForKey("CurrentLevel", 3);
        ASSERT_TRUE(store.flush());
        restart(folder);
        EXPECT_EQ(store.getIntegerForKey("CurrentLevel", -1), 3);
        // The capture also covers the flush and the restart, so the count staying at 1 shows that
        // the new file was read without complaint.
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(std::filesystem::exists(path));
    }
}

// The second open reads the folder again although the store is already open there. The move must
// then pick a free name, since a rename onto the first copy would silently replace it.
TEST(SettingsStore, SecondCorruptionKeepsTheFirstCopy) {
    // The manual clock of a headless run can give both the same timestamp.
    TestFolder folder;
    SettingsStore& store = SettingsStore::getInstance();
    LogCapture log;
    folder.write(SettingsStore::kFileName, "first");
    store.open(folder.path());
    folder.write(SettingsStore::kFileName, "second");
    store.open(folder.path());
    const std::vector<std::string> names = folder.fileNames();
    ASSERT_EQ(names.size(), 2u);
    std::vector<std::string> contents;
    for (const std::string& name : names)
        contents.push_back(TestFolder::read(folder.path() + name));
    // The order of the names need not tell which copy came first, so the contents are compared
    // sorted.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

// The value 9 fails to save twice, with one log line for both tries. Memory keeps 9, the file
// keeps the bytes with 8, and no temporary file is left behind.
TEST(SettingsStore, FailedFlushesLogOneLineKeepTheOldFileAndTheNextFlushTriesAgain) {
    TestFolder folder;
    SettingsStore& store = SettingsStore::getInstance();
    store.open(folder.path());
    store.setIntegerForKey("CurrentLevel", 8);
    ASSERT_TRUE(store.flush());
    const std::string saved = TestFolder::read(store.getFilePath());

    FailingFolder disk(folder.path());
    disk.setDiskFull(true);
    store.setIntegerForKey("CurrentLevel", 9);
    LogCapture log(engine::LogLevel::Info);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].message.find("File too large"), std::string::npos)
        << log.lines[0].message;
    EXPECT_EQ(store.getIntegerForKey("CurrentLevel", 0), 9);
    EXPECT_EQ(TestFolder::read(store.getFilePath()), saved);
    EXPECT_EQ(folder.fileNames(),
              (std::vector<std::string>{SettingsStore::kFileName, "settings.plist.lock"}));

    disk.setDiskFull(false);
    // Nothing is set again before this flush: the unsaved 9 is still pending and is written now.
    // This first success logs that saving works again and the second is silent, which makes 2
    // lines in all.
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(store.flush());
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[1].message.find("saves again"), std::string::npos) << log.lines[1].message;
    restart(folder);
    EXPECT_EQ(store.getIntegerForKey("CurrentLevel", 0), 9);
}

TEST(SettingsStore, CorruptFileThatCannotBeMovedAsideLogsOneLine) {
    TestFolder folder;
    folder.write(SettingsStore::kFileName, "<plist><dict><key>a</key>");
    FailingFolder readOnly(folder.path());
    readOnly.setDiskFull(true); // the copy kept in its place cannot be written either
    // Renames fail as well, so neither way of setting the file aside is left.
    readOnly.renames = true;
    LogCapture log;
    SettingsStore& store = SettingsStore::getInstance();
    store.open(folder.path());
    EXPECT_EQ(store.getIntegerForKey("a", -1), -1);
    // The corruption and the failed move share one line, and the store still opens and gives
    // defaults.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].message.find("could not be moved aside"), std::string::npos);
}

// Writing "<name>/inside" makes a folder sit at the name where the store expects a file. A folder
// at the settings file's own name has to be moved away, because a file cannot be renamed over it;
// folders at the other two names are worked around without a log line.
TEST(SettingsStore, EntriesThatAreNotFilesNeverStopASave) {
    struct Case {
        const char* name; // what sits in the folder before the first start
        bool setAside;    // moved aside with one error line
    };
    const Case cases[] = {
        {"settings.plist", true},
        {"settings.plist.tmp", false}, // the fixed temporary name of older versions
        {"settings.plist.lock", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        folder.write(std::string(c.name) + "/inside", "kept");
        SettingsStore& store = SettingsStore::getInstance();
        LogCapture log;
        store.open(folder.path());
        EXPECT_EQ(log.lines.size(), c.setAside ? 1u : 0u);
        store.setIntegerForKey("CurrentLevel", 4);
        ASSERT_TRUE(store.flush());
        restart(folder);
        EXPECT_EQ(store.getIntegerForKey("CurrentLevel", 0), 4);
        EXPECT_EQ(log.lines.size(), c.setAside ? 1u : 0u);
        if (c.setAside) {
            const std::vector<std::string> names = folder.fileNames();
            // The folder also holds the newly saved settings file by now, so the moved entry is
            // searched for by its prefix.
            const auto aside = std::find_if(names.begin(), names.end(), [](const std::string& n) {
                return n.rfind("settings.plist.corrupt-", 0) == 0;
            });
            ASSERT_NE(aside, names.end());
            EXPECT_EQ(TestFolder::read(folder.path() + *aside + "/inside"), "kept");
        }
    }
}

// Bad bytes are replaced when a value is set, not when it is flushed, so the getter shows the
// replacement before any file exists.
TEST(SettingsStore, CharactersXmlCannotCarryAreStoredAsReplacementsAndTheFileStaysReadable) {
    const std::string fffd = "\xEF\xBF\xBD";
    const struct {
        const char* why;
        std::string bad;
        std::string stored;
    } cases[] = {
        {"NUL", std::string(1, '\0'), fffd},
        {"start of heading", "\x01", fffd},
        {"vertical tab", "\x0b", fffd},
        {"escape", "\x1b", fffd},
        {"unit separator", "\x1f", fffd},
        {"not UTF-8", "\xff", fffd},
        {"cut UTF-8", "\xc3", fffd},
        {"overlong slash", "\xc0\xaf", fffd + fffd},
        {"surrogate", "\xed\xa0\x80", fffd + fffd + fffd},
        {"U+FFFE", "\xef\xbf\xbe", fffd + fffd + fffd},
    };
    // Each bad byte gives one replacement: the two bytes of the overlong slash give two, the three
    // of the surrogate give three. After the cut sequence \xc3 the letter b survives, as it is not
    // part of the bad sequence.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TestFolder folder;
        SettingsStore& store = SettingsStore::getInstance();
        store.open(folder.path());
        store.setIntegerForKey("CurrentLevel", 7);
        // The umlaut and the tab are allowed in XML and must stay as they are.
        store.setStringForKey("name", "Ülla\t");
        LogCapture log;
        store.setStringForKey("note", "a" + c.bad + "b");
        store.setIntegerForKey("key" + c.bad, 5);
        // One line is for the value of "note" and one for the changed key.
        EXPECT_EQ(log.lines.size(), 2u);
        EXPECT_EQ(store.getStringForKey("note"), "a" + c.stored + "b");
        ASSERT_TRUE(store.flush());
        EXPECT_TRUE(engine::isXmlText(TestFolder::read(store.getFilePath())));

        restart(folder);
        EXPECT_EQ(log.lines.size(), 2u); // the file reads without complaint
        EXPECT_EQ(store.getIntegerForKey("CurrentLevel", 0), 7);
        EXPECT_EQ(store.getStringForKey("name"), "Ülla\t");
        EXPECT_EQ(store.getStringForKey("note"), "a" + c.stored + "b");
        // A key is cleaned in the same way on lookup, so the original spelling and the stored one
        // both find the 5.
        EXPECT_EQ(store.getIntegerForKey("key" + c.bad, 0), 5);
        EXPECT_EQ(store.getIntegerForKey("key" + c.stored, 0), 5);
    }
}

TEST(SettingsStore, LinksPlantedAtTheTemporaryNamesAreNeverWrittenThrough) {
    TestFolder elsewhere;
    TestFolder folder; // installed last: the folder the store writes into
    const std::string victim = elsewhere.write("victim", "untouched");
    const std::string outside = elsewhere.path() + "created-outside";
    SettingsStore& store = SettingsStore::getInstance();
    store.open(folder.path());
    const std::string path = store.getFilePath();
    std::filesystem::create_symlink(victim, path + ".tmp");

    const std::string targets[] = {victim, outside}; // a planted link, a dangling one
    for (int value = 0; value < 2; ++value) {
        // nextTemporaryPathFor gives the name the next write will use, so the link has to be
        // planted just before the flush, with no other write in between. Round 0 points it at the
        // victim, round 1 at a file that does not exist.
        std::filesystem::create_symlink(targets[value],
                                        engine::AtomicFileWriter::nextTemporaryPathFor(path));
        store.setIntegerForKey("CurrentLevel", value);
        ASSERT_TRUE(store.flush());
        restart(folder);
        EXPECT_EQ(store.getIntegerForKey("CurrentLevel", -1), value);
    }
    EXPECT_EQ(TestFolder::read(victim), "untouched");
    EXPECT_FALSE(std::filesystem::exists(outside));
    // Checks the entry itself: had the planted link been renamed into place, the settings path
    // would now be a link.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
}

// The getters convert from whatever type was stored: the text "12" reads as 12, the text "true"
// and the integer 1 as true, and the integer 1 as the text "1".
TEST(SettingsStore, StoredTextsReadAsNumbersAndTruthValues) {
    TestFolder folder;
    SettingsStore& store = SettingsStore::getInstance();
    store.open(folder.path());
    store.setStringForKey("n", "12");
    store.setStringForKey("b", "true");
    store.setIntegerForKey("i", 1);
    EXPECT_EQ(store.getIntegerForKey("n", 0), 12);
    EXPECT_TRUE(store.getBoolForKey("b", false));
    EXPECT_TRUE(store.getBoolForKey("i", false));
    EXPECT_EQ(store.getStringForKey("i", ""), "1");
}

// There is no open here: the first set has to open the installed writable folder by itself. The
// store must not still be pinned to a folder by an earlier open when this test starts.
TEST(SettingsStore, FirstUseOpensTheWritableFolder) {
    TestFolder folder;
    SettingsStore& store = SettingsStore::getInstance();
    store.setIntegerForKey("CurrentLevel", 2);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(store.getFilePath(), folder.path() + SettingsStore::kFileName);
    EXPECT_TRUE(std::filesystem::exists(store.getFilePath()));
}

TEST(SettingsStore, FirstUseFollowsABackendInstalledLater) {
    // Something reads a setting before the backend installs the player's folder: the
    // store must not keep writing into the folder it saw first.
    TestFolder early;
    SettingsStore& store = SettingsStore::getInstance();
    // This read makes the store open the early folder, which has no settings file, so the default
    // 1 comes back.
    EXPECT_EQ(store.getIntegerForKey("CurrentLevel", 1), 1);

    auto playerFiles = engine::LocalFileSystem::withTemporaryFolder();
    const std::string playerFolder = playerFiles->writableFolder();
    const std::string saved = "<plist><dict><key>a</key><true/></dict></plist>";
    std::string error;
    // The file is written past the store, so the value of "a" can reach it only by reading the
    // player's folder.
    playerFiles->writeBytesAtomically(playerFolder + SettingsStore::kFileName,
                                      std::vector<uint8_t>(saved.begin(), saved.end()), error);
    engine::PlatformServices services;
    // services holds a bare pointer; playerFiles keeps the ownership and has to outlive the
    // store's use of it.
    services.files = playerFiles.get();
    engine::Platform::install(services);
    EXPECT_TRUE(store.getBoolForKey("a", false));
    EXPECT_EQ(store.getFilePath(), playerFolder + SettingsStore::kFileName);

    // Installing other services over the same folder keeps unflushed values.
    store.setIntegerForKey("ga_level_count", 2);
    engine::Platform::install(services);
    // The folder has not changed, so the store must not read its file again: that file has no
    // ga_level_count, and a reload would give 0 here.
    EXPECT_EQ(store.getIntegerForKey("ga_level_count", 0), 2);

    // An explicit open pins the store to its folder.
    store.open(early.path());
    engine::Platform::install(services);
    store.setIntegerForKey("CurrentLevel", 4);
    // The player's folder is installed once more, but the store stays in the early one that open
    // named.
    EXPECT_EQ(store.getFilePath(), early.path() + SettingsStore::kFileName);
    store.close();
}

} // namespace
