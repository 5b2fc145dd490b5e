// The level-play bookkeeping of setBeginLevel, on a manual wall clock.
#include "Classes/shell/TovPersistence.h"
#include "engine/files/SettingsStore.h"
#include "testing/GameRunner.h"
#include "tests/shell/LocalDate.h"

#include <gtest/gtest.h>

namespace {

using pellora::testing::localNoonMilliseconds;

// The tests move a manual clock, call setBeginLevel and read six integer keys straight from the
// settings store, so they check what was stored and not what the persistence object reports.
// Starting a level other than the stored one writes its number and date and clears the count,
// while starting the same level again leaves them alone. Both tests depend on that difference.
struct LevelKeys {
    int current, playSeconds, day, month, year, count;
};

// A default of -1 tells a key that was never written from a stored 0. The values fill the fields
// by position and are all int, so a changed order would still compile.
LevelKeys readLevelKeys() {
    auto& store = engine::SettingsStore::getInstance();
    return {store.getIntegerForKey("ga_level_current", -1),
            store.getIntegerForKey("ga_level_play_sec", -1),
            store.getIntegerForKey("ga_level_day", -1),
            store.getIntegerForKey("ga_level_month", -1),
            store.getIntegerForKey("ga_level_year", -1),
            store.getIntegerForKey("ga_level_count", -1)};
}

class LevelPlay : public ::testing::Test {
protected:
    pellora::testing::GameRunner runner;
    // Bound to the runner's clock, so the runner must be declared first.
    platform_headless::ManualClock& clock = runner.clock();
    TovPersistence* persistence = TovPersistence::getInstance();
};

TEST_F(LevelPlay, ARetryKeepsTheFirstStartAndAnotherLevelStartsOver) {
    clock.setWallMilliseconds(localNoonMilliseconds(2026, 3, 14));
    persistence->setBeginLevel(5);
    auto keys = readLevelKeys();
    EXPECT_EQ(keys.current, 5);
    EXPECT_EQ(keys.playSeconds, 0);
    EXPECT_EQ(keys.day, 14);
    EXPECT_EQ(keys.month, 3);
    EXPECT_EQ(keys.year, 2026);
    EXPECT_EQ(keys.count, 0);

    // A retry of level 5 on a later day writes nothing.
    persistence->increasingPlayLevelCount();
    // A day later, so that a rewritten date would show as 15 instead of 14.
    clock.setWallMilliseconds(localNoonMilliseconds(2026, 3, 15));
    persistence->setBeginLevel(5);
    keys = readLevelKeys();
    EXPECT_EQ(keys.day, 14);
    EXPECT_EQ(keys.count, 1);

    persistence->setBeginLevel(6);
    keys = readLevelKeys();
    EXPECT_EQ(keys.current, 6);
    EXPECT_EQ(keys.day, 15);
    EXPECT_EQ(keys.count, 0);
}

TEST_F(LevelPlay, DatesAreWrittenAsDayMonthAndFullYear) {
    struct Case {
        int year, month, day;
    };
    // the last day of the year, January (month 1, not 0), a leap day
    const Case cases[] = {{2026, 12, 31}, {2027, 1, 1}, {2028, 2, 29}, {1999, 12, 31}};
    // Raised before each call, giving levels 101 to 104. Repeating a number would count as a retry
    // and keep the earlier case's date.
    int level = 100;
    for (const Case& c : cases) {
        clock.setWallMilliseconds(localNoonMilliseconds(c.year, c.month, c.day));
        persistence->setBeginLevel(++level);
        const LevelKeys keys = readLevelKeys();
        EXPECT_EQ(keys.day, c.day) << c.year;
        EXPECT_EQ(keys.month, c.month) << c.year;
        EXPECT_EQ(keys.year, c.year);
    }
}

} // namespace
