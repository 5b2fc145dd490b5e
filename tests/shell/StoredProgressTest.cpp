// Every stored key of the game: its fresh-installation default, and that what is written
// survives a restart of the process.
#include "Classes/shell/StoredData.h"
#include "Classes/shell/TovPersistence.h"
#include "qv/QVData.h"
#include "qv/QVInfoHelper.h"
#include "testing/GameRunner.h"
#include "tests/shell/LocalDate.h"
#include "tests/shell/StoreRestart.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using pellora::testing::restartSettingsStore;

// Stands in for the review answer, which is stored the same way: an enumeration as its
// integer, default NotAsked.
enum class Answer { NotAsked = 0, Rated = 1, Declined = 2, RemindLater = 3 };
const qv::QVData<Answer> reviewState{"CurrentReviewState", Answer::NotAsked};

engine::SettingsStore& store() {
    return engine::SettingsStore::getInstance();
}

TEST(StoredProgress, FreshInstallationReadsEveryDefault) {
    pellora::testing::GameRunner runner; // a fresh installation
    EXPECT_EQ(pellora::data::CurrentLevel.get(), 1);
    EXPECT_EQ(pellora::data::CompleteCounter.get(), 1);
    EXPECT_EQ(pellora::data::EndlessHighScore.get(), 0);
    EXPECT_EQ(pellora::data::EndlessCurrentScore.get(), 0);
    EXPECT_EQ(reviewState.get(), Answer::NotAsked);
    EXPECT_TRUE(qv::getInfoHelper("music-enable", true));
    EXPECT_TRUE(qv::getInfoHelper("sound-enable", true));
    EXPECT_FALSE(TovPersistence::getInstance()->getRegisterForRemoteNotifications());
    EXPECT_EQ(TovPersistence::getInstance()->getPlayLevelCount(), 0);
    EXPECT_EQ(store().getIntegerForKey("ga_level_current", -1), -1);
}

TEST(StoredProgress, FlushedWritesSurviveARestart) {
    pellora::testing::GameRunner runner; // a fresh installation
    // The level-play keys are not flushed on their own; the flushing writes below save them.
    runner.clock().setWallMilliseconds(pellora::testing::localNoonMilliseconds(2026, 1, 1));
    TovPersistence::getInstance()->setBeginLevel(17);
    TovPersistence::getInstance()->increasingPlayLevelCount();
    pellora::data::CurrentLevel.set(17);
    pellora::data::CompleteCounter.set(4);
    pellora::data::EndlessHighScore.set(9000);
    pellora::data::EndlessCurrentScore.set(1200);
    reviewState.set(Answer::RemindLater);
    qv::setInfoHelper("music-enable", false);
    qv::setInfoHelper("sound-enable", false);
    TovPersistence::getInstance()->setRegisterForRemoteNotifications(true);

    restartSettingsStore(runner);
    EXPECT_EQ(pellora::data::CurrentLevel.get(), 17);
    EXPECT_EQ(pellora::data::CompleteCounter.get(), 4);
    EXPECT_EQ(pellora::data::EndlessHighScore.get(), 9000);
    EXPECT_EQ(pellora::data::EndlessCurrentScore.get(), 1200);
    EXPECT_EQ(reviewState.get(), Answer::RemindLater);
    EXPECT_FALSE(qv::getInfoHelper("music-enable", true));
    EXPECT_FALSE(qv::getInfoHelper("sound-enable", true));
    EXPECT_TRUE(TovPersistence::getInstance()->getRegisterForRemoteNotifications());
    EXPECT_EQ(store().getIntegerForKey("ga_level_current", -1), 17);
    EXPECT_EQ(store().getIntegerForKey("ga_level_play_sec", -1), 0);
    EXPECT_EQ(store().getIntegerForKey("ga_level_day", -1), 1);
    EXPECT_EQ(store().getIntegerForKey("ga_level_month", -1), 1);
    EXPECT_EQ(store().getIntegerForKey("ga_level_year", -1), 2026);
    EXPECT_EQ(TovPersistence::getInstance()->getPlayLevelCount(), 1);
}

TEST(StoredProgress, EverySetIsOnDiskAtOnce) {
    pellora::testing::GameRunner runner; // a fresh installation
    pellora::data::CurrentLevel.set(5);
    EXPECT_TRUE(std::filesystem::exists(store().getFilePath()));
    restartSettingsStore(runner);
    EXPECT_EQ(pellora::data::CurrentLevel.get(), 5);

    // Text and float values too, and every enumerator comes back as itself.
    qv::setInfoHelper("name", std::string("Pellora"));
    qv::setInfoHelper("ratio", 0.5f);
    for (Answer answer : {Answer::Rated, Answer::Declined, Answer::RemindLater, Answer::NotAsked}) {
        reviewState.set(answer);
        restartSettingsStore(runner);
        EXPECT_EQ(reviewState.get(), answer);
    }
    EXPECT_EQ(qv::getInfoHelper("name", std::string()), "Pellora");
    EXPECT_FLOAT_EQ(qv::getInfoHelper("ratio", 0.0f), 0.5f);
}

TEST(StoredProgress, PlayCountIsKeptOnlyByALaterFlush) {
    pellora::testing::GameRunner runner; // a fresh installation
    TovPersistence* persistence = TovPersistence::getInstance();
    persistence->increasingPlayLevelCount();
    persistence->increasingPlayLevelCount();
    EXPECT_EQ(persistence->getPlayLevelCount(), 2);
    restartSettingsStore(runner); // no flush happened: the count is gone, as after a crash
    EXPECT_EQ(persistence->getPlayLevelCount(), 0);

    persistence->increasingPlayLevelCount();
    pellora::data::EndlessCurrentScore.set(10); // flushes the whole store
    restartSettingsStore(runner);
    EXPECT_EQ(persistence->getPlayLevelCount(), 1);
}

} // namespace
