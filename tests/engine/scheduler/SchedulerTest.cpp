// The scheduler on explicit frame steps: order by priority, interval timers and their
// catch-up, paused targets, and callbacks that change the schedule while it runs.
#include "engine/scheduler/Scheduler.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::Scheduler;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Distinct target addresses.
int targets[8];

} // namespace

TEST(SchedulerTest, UpdatesRunByPriorityThenOrderOfScheduling) {
    Scheduler scheduler;
    std::vector<std::string> ran;
    auto record = [&](const char* name) { return [&ran, name](float) { ran.push_back(name); }; };
    scheduler.scheduleUpdate(&targets[0], 10, false, record("p10"));
    scheduler.scheduleUpdate(&targets[1], 0, false, record("p0-first"));
    scheduler.scheduleUpdate(&targets[2], -5, false, record("p-5"));
    scheduler.scheduleUpdate(&targets[3], 0, false, record("p0-second"));
    scheduler.scheduleUpdate(&targets[4], Scheduler::PRIORITY_SYSTEM, false, record("system"));
    scheduler.schedule(record("timer"), &targets[5], 0.0f, false, "tick");

    scheduler.update(kFrame);

    const std::vector<std::string> expected{"system",    "p-5", "p0-first",
                                            "p0-second", "p10", "timer"};
    EXPECT_EQ(ran, expected);
}

TEST(SchedulerTest, SchedulingAnUpdateAgainReplacesItAndMovesItsPriority) {
    Scheduler scheduler;
    std::vector<int> ran;
    scheduler.scheduleUpdate(&targets[0], 0, false, [&](float) { ran.push_back(0); });
    scheduler.scheduleUpdate(&targets[1], 5, false, [&](float) { ran.push_back(1); });
    scheduler.scheduleUpdate(&targets[0], 9, false, [&](float) { ran.push_back(2); });

    scheduler.update(kFrame);

    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(SchedulerTest, RemovalDuringAnUpdateTakesEffectAtOnceAndAdditionsWaitAFrame) {
    Scheduler scheduler;
    std::vector<std::string> ran;
    // "first" removes itself and "third"; "second" adds "late" before and after itself.
    scheduler.scheduleUpdate(&targets[0], 0, false, [&](float) {
        ran.push_back("first");
        scheduler.unscheduleUpdate(&targets[0]);
        scheduler.unscheduleUpdate(&targets[2]);
    });
    scheduler.scheduleUpdate(&targets[1], 1, false, [&](float) {
        ran.push_back("second");
        if (!scheduler.isUpdateScheduled(&targets[3])) {
            scheduler.scheduleUpdate(&targets[3], 5, false, [&](float) { ran.push_back("late"); });
        }
    });
    scheduler.scheduleUpdate(&targets[2], 2, false, [&](float) { ran.push_back("third"); });
    scheduler.schedule([&](float) { ran.push_back("timer"); }, &targets[4], 0.0f, false, "t");

    scheduler.update(kFrame);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "timer"}));
    EXPECT_FALSE(scheduler.isUpdateScheduled(&targets[0]));
    EXPECT_TRUE(scheduler.isUpdateScheduled(&targets[3]));

    ran.clear();
    scheduler.update(kFrame);
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "late", "timer"}));
}

TEST(SchedulerTest, TimerRemovedByAnEarlierCallbackDoesNotRunThatFrame) {
    Scheduler scheduler;
    int laterRuns = 0;
    scheduler.schedule([&](float) { scheduler.unscheduleAllForTarget(&targets[1]); }, &targets[0],
                       0.0f, false, "remover");
    scheduler.schedule([&](float) { ++laterRuns; }, &targets[1], 0.0f, false, "victim");

    scheduler.update(kFrame);

    EXPECT_EQ(laterRuns, 0);
    EXPECT_FALSE(scheduler.isScheduled("victim", &targets[1]));
}

struct TimerCase {
    const char* what;
    float interval;
    unsigned repeat;
    float delay;
    float dt;
    int frames;
    std::vector<float> expectedArguments; // the dt each run received, in order
};

TEST(SchedulerTest, IntervalTimersRunOncePerElapsedInterval) {
    const TimerCase cases[] = {
        // 30 frames of 1/60 s are one 0.5 s interval despite float rounding.
        {"half second at 60 fps", 0.5f, Scheduler::REPEAT_FOREVER, 0.0f, kFrame, 60, {0.5f, 0.5f}},
        // One slow frame spanning three intervals catches up with three runs.
        {"slow frame catches up",
         0.5f,
         Scheduler::REPEAT_FOREVER,
         0.0f,
         1.6f,
         1,
         {0.5f, 0.5f, 0.5f}},
        // The delay comes first, then the intervals; the first run receives the delay.
        {"delay then intervals",
         0.25f,
         Scheduler::REPEAT_FOREVER,
         1.0f,
         0.5f,
         3,
         {1.0f, 0.25f, 0.25f}},
        // repeat counts the runs after the first.
        {"repeat two", 0.1f, 2, 0.0f, 0.1f, 10, {0.1f, 0.1f, 0.1f}},
        // Interval 0 runs every frame with the frame time, even when dt is long.
        {"every frame", 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, 0.75f, 2, {0.75f, 0.75f}},
        // Just short of the interval: nothing yet.
        {"not yet due", 1.0f, Scheduler::REPEAT_FOREVER, 0.0f, 0.3f, 3, {}},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.what);
        Scheduler scheduler;
        std::vector<float> arguments;
        scheduler.schedule([&](float dt) { arguments.push_back(dt); }, &targets[0], c.interval,
                           c.repeat, c.delay, false, "timer");
        for (int i = 0; i < c.frames; ++i) {
            scheduler.update(c.dt);
        }
        ASSERT_EQ(arguments.size(), c.expectedArguments.size());
        for (size_t i = 0; i < arguments.size(); ++i) {
            EXPECT_FLOAT_EQ(arguments[i], c.expectedArguments[i]);
        }
    }
}

TEST(SchedulerTest, ScheduleOnceRunsOnceAfterItsDelayAndMayScheduleItselfAgain) {
    Scheduler scheduler;
    int runs = 0;
    std::function<void(float)> once = [&](float) {
        ++runs;
        EXPECT_FALSE(scheduler.isScheduled("once", &targets[0]));
        if (runs == 1) {
            scheduler.scheduleOnce(once, &targets[0], 0.5f, "once");
        }
    };
    scheduler.scheduleOnce(once, &targets[0], 0.5f, "once");

    for (int frame = 1; frame <= 29; ++frame) {
        scheduler.update(kFrame);
    }
    EXPECT_EQ(runs, 0);
    scheduler.update(kFrame); // 0.5 s
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(scheduler.isScheduled("once", &targets[0]));
    for (int frame = 0; frame < 30; ++frame) {
        scheduler.update(kFrame);
    }
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(scheduler.isScheduled("once", &targets[0]));
}

TEST(SchedulerTest, TimerThatUnschedulesItselfStopsCatchingUp) {
    Scheduler scheduler;
    int runs = 0;
    scheduler.schedule(
        [&](float) {
            ++runs;
            scheduler.unschedule("tick", &targets[0]);
        },
        &targets[0], 0.1f, false, "tick");

    scheduler.update(1.0f); // ten intervals due, but the first run removes the timer

    EXPECT_EQ(runs, 1);
}

TEST(SchedulerTest, PausedTargetIsSkippedAndResumesWhereItStood) {
    Scheduler scheduler;
    int updates = 0;
    int ticks = 0;
    int otherUpdates = 0;
    scheduler.scheduleUpdate(&targets[0], 0, false, [&](float) { ++updates; });
    scheduler.schedule([&](float) { ++ticks; }, &targets[0], 0.5f, false, "tick");
    scheduler.scheduleUpdate(&targets[1], 0, false, [&](float) { ++otherUpdates; });

    scheduler.update(0.3f);
    scheduler.pauseTarget(&targets[0]);
    EXPECT_TRUE(scheduler.isTargetPaused(&targets[0]));
    for (int i = 0; i < 10; ++i) {
        scheduler.update(0.3f); // time passes while paused: the timer does not advance
    }
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(otherUpdates, 11);

    scheduler.resumeTarget(&targets[0]);
    scheduler.update(0.3f); // 0.3 + 0.3: the first interval is reached now
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(ticks, 1);
}

TEST(SchedulerTest, PausingFlagAndUnscheduleAllForTarget) {
    Scheduler scheduler;
    int runs = 0;
    // Scheduling paused pauses the target; scheduling unpaused later keeps it paused.
    scheduler.scheduleUpdate(&targets[0], 0, true, [&](float) { ++runs; });
    scheduler.schedule([&](float) { ++runs; }, &targets[0], 0.0f, false, "tick");
    scheduler.update(kFrame);
    EXPECT_EQ(runs, 0);

    // Unscheduling everything forgets the pause too, so a new object at the same address
    // does not start paused.
    scheduler.unscheduleAllForTarget(&targets[0]);
    EXPECT_FALSE(scheduler.isTargetPaused(&targets[0]));
    EXPECT_FALSE(scheduler.isUpdateScheduled(&targets[0]));
    EXPECT_FALSE(scheduler.isScheduled("tick", &targets[0]));
    scheduler.scheduleUpdate(&targets[0], 0, false, [&](float) { ++runs; });
    scheduler.update(kFrame);
    EXPECT_EQ(runs, 1);
}

TEST(SchedulerTest, UnscheduleAllKeepsSystemUpdates) {
    Scheduler scheduler;
    int system = 0;
    int game = 0;
    scheduler.scheduleUpdate(&targets[0], Scheduler::PRIORITY_SYSTEM, false,
                             [&](float) { ++system; });
    scheduler.scheduleUpdate(&targets[1], 0, false, [&](float) { ++game; });
    scheduler.schedule([&](float) { ++game; }, &targets[1], 0.0f, false, "tick");

    scheduler.unscheduleAll();
    scheduler.update(kFrame);

    EXPECT_EQ(system, 1);
    EXPECT_EQ(game, 0);
}
