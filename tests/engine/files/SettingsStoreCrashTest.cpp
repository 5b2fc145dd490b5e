// Settings saved by processes that are killed in the middle of a flush, and by two running
// copies of the game saving into one folder while a third reads it.
#include "engine/files/PropertyList.h"
#include "engine/files/SettingsStore.h"
#include "engine/platform/AtomicFileWriter.h"
#include "tests/engine/PlatformTestFolder.h"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::SettingsStore;
using engine::AtomicFileWriter::Step;
using engine::testing::LogCapture;
using engine::testing::TestFolder;

// Runs body in a child process, which ends with body's result as its exit code.
template <typename Body>
pid_t spawn(Body body) {
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(body()); // no test teardown, no leak report in the child
    return pid;
}

int waitFor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

bool wasKilled(int status) {
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

Step killStep = Step::Written;
void killAtStep(Step step) {
    if (step == killStep)
        ::kill(::getpid(), SIGKILL);
}

// Opens the store as a new start of the game would; the value it reads, -1 when absent.
int levelAfterRestart(const TestFolder& folder) {
    SettingsStore& store = SettingsStore::getInstance();
    store.close();
    store.open(folder.path());
    return store.getIntegerForKey("CurrentLevel", -1);
}

TEST(SettingsStoreCrash, KillAtEveryStepOfAFlushLeavesTheOldOrTheNewFile) {
    const struct {
        Step step;
        bool renamed; // whether the new file is in place at that point
    } steps[] = {
        {Step::Written, false},
        {Step::FileSynced, false},
        {Step::Renamed, true},
        {Step::FolderSynced, true},
    };
    TestFolder folder;
    SettingsStore& store = SettingsStore::getInstance();
    store.open(folder.path());
    store.setIntegerForKey("CurrentLevel", 1);
    ASSERT_TRUE(store.flush());

    int level = 1;
    for (const auto& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.step));
        const pid_t child = spawn([&] {
            store.setIntegerForKey("CurrentLevel", level + 1);
            killStep = s.step;
            engine::AtomicFileWriter::setStepHook(killAtStep);
            store.flush();
            return 0;
        });
        ASSERT_TRUE(wasKilled(waitFor(child)));

        LogCapture log;
        if (s.renamed)
            ++level;
        EXPECT_EQ(levelAfterRestart(folder), level);
        EXPECT_TRUE(log.lines.empty());
        // The dead flush's temporary file is gone with the restart.
        EXPECT_EQ(folder.fileNames(),
                  (std::vector<std::string>{SettingsStore::kFileName, "settings.plist.lock"}));
    }
}

// The steps of a flush at which another writer could have taken the writers' lock.
std::string lockPath;
std::vector<Step> stepsWithTheLockFree;
void tryTheLock(Step step) {
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        stepsWithTheLockFree.push_back(step);
    if (fd >= 0)
        ::close(fd); // a lock taken here goes with its descriptor
}

TEST(SettingsStoreCrash, AFlushHoldsTheWritersLockFromItsWriteToTheFolderSync) {
    TestFolder folder;
    SettingsStore& store = SettingsStore::getInstance();
    store.open(folder.path());
    lockPath = engine::AtomicFileWriter::lockPathFor(store.getFilePath());
    store.setIntegerForKey("CurrentLevel", 1);
    ASSERT_TRUE(store.flush()); // makes the lock file

    stepsWithTheLockFree.clear();
    engine::AtomicFileWriter::setStepHook(tryTheLock);
    store.setIntegerForKey("CurrentLevel", 2);
    const bool saved = store.flush();
    engine::AtomicFileWriter::setStepHook(nullptr);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(stepsWithTheLockFree.empty());

    // and lets it go when done
    tryTheLock(Step::FolderSynced);
    EXPECT_EQ(stepsWithTheLockFree.size(), 1u);
}

TEST(SettingsStoreCrash, KillAtRandomMomentsOfFlushingNeverLosesTheFile) {
    TestFolder folder;
    SettingsStore& store = SettingsStore::getInstance();
    store.open(folder.path());
    store.setIntegerForKey("CurrentLevel", 0);
    ASSERT_TRUE(store.flush());
    const std::string path = store.getFilePath();

    std::mt19937 random(17);
    int level = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = spawn([&] {
            for (int next = level + 1;; ++next) {
                store.setIntegerForKey("CurrentLevel", next);
                store.flush();
            }
            return 0;
        });
        // The parent reads the file meanwhile: a random number of reads is a random moment.
        const int reads = static_cast<int>(random() % 200);
        std::vector<uint8_t> bytes;
        for (int i = 0; i < reads; ++i)
            folder.files().readBytes(path, bytes);
        ::kill(child, SIGKILL);
        ASSERT_TRUE(wasKilled(waitFor(child)));

        LogCapture log;
        const int saved = levelAfterRestart(folder);
        EXPECT_GE(saved, level);
        EXPECT_TRUE(log.lines.empty());
        level = saved;
    }
}

TEST(SettingsStoreCrash, TwoCopiesSavingTogetherNeverFailAndAReaderAlwaysSeesAWholeFile) {
    TestFolder folder;
    const std::string path = folder.path() + SettingsStore::kFileName;
    constexpr int kSaves = 300;
    auto copyOfTheGame = [&](const std::string& key) {
        return [&folder, key] {
            SettingsStore& store = SettingsStore::getInstance();
            int failed = 0;
            for (int i = 0; i < kSaves; ++i) {
                // Starting a copy must not disturb the other copy's flush in progress.
                if (i % 20 == 0)
                    store.open(folder.path());
                store.setIntegerForKey(key, i);
                failed += store.flush() ? 0 : 1;
            }
            return std::min(failed, 100);
        };
    };
    const pid_t first = spawn(copyOfTheGame("first"));
    const pid_t second = spawn(copyOfTheGame("second"));

    int reads = 0;
    int broken = 0;
    int running = 2;
    int status = 0;
    std::vector<int> exitCodes;
    while (running > 0) {
        std::vector<uint8_t> bytes;
        if (folder.files().readBytes(path, bytes)) {
            engine::Value value;
            std::string error;
            ++reads;
            broken +=
                engine::PropertyList::parse(std::string(bytes.begin(), bytes.end()), value, error)
                    ? 0
                    : 1;
        }
        for (const pid_t child : {first, second}) {
            if (::waitpid(child, &status, WNOHANG) == child) {
                --running;
                exitCodes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            }
        }
    }
    EXPECT_EQ(exitCodes, (std::vector<int>{0, 0})); // failed saves of each copy
    EXPECT_GT(reads, 0);
    EXPECT_EQ(broken, 0);

    SettingsStore& store = SettingsStore::getInstance();
    store.open(folder.path());
    EXPECT_TRUE(store.hasKey("first") || store.hasKey("second"));
}

} // namespace
