// The per-frame clock of the engine: update callbacks run every frame in priority order,
// interval callbacks run every so many seconds; both are keyed by the object they belong to
// so a whole target can be paused, resumed or unscheduled at once.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

// Receives the time in seconds since it last ran (the frame time for update callbacks).
using SchedulerCallback = std::function<void(float dt)>;

class Scheduler {
public:
    // Runs before every other update callback; the director puts the action manager here.
    static constexpr int PRIORITY_SYSTEM = INT_MIN;
    // An interval callback with this repeat count runs until it is unscheduled.
    static constexpr unsigned REPEAT_FOREVER = UINT_MAX;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // --- Update callbacks: once per frame, lower priority first, equal priorities in
    // order of scheduling. One per target; scheduling again replaces the earlier one.
    // paused = true pauses the target; false leaves its paused state as it is.
    void scheduleUpdate(void* target, int priority, bool paused, SchedulerCallback callback);
    void unscheduleUpdate(void* target);
    bool isUpdateScheduled(void* target) const;

    // --- Interval callbacks, named by key per target. The first run comes after delay
    // seconds (none: after one interval), then one run per interval (0: every frame).
    // repeat counts the runs after the first, so scheduleOnce is repeat 0 with a delay.
    // When one frame spans several intervals the callback runs once for each, each time
    // receiving the interval, so a slow frame does not lose ticks. Scheduling an existing
    // key again replaces it (with a fresh timer).
    void schedule(SchedulerCallback callback, void* target, float interval, unsigned repeat,
                  float delay, bool paused, const std::string& key);
    // Repeats forever without delay.
    void schedule(SchedulerCallback callback, void* target, float interval, bool paused,
                  const std::string& key);
    void scheduleOnce(SchedulerCallback callback, void* target, float delay,
                      const std::string& key);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, void* target) const;

    // Removes the update and every interval callback of the target and forgets that it was
    // paused. Called by a target's destructor.
    void unscheduleAllForTarget(void* target);
    // Everything except the system-priority updates (the director's action manager).
    void unscheduleAll();

    // Paused targets are skipped, not lost: their interval timers do not advance. The
    // paused mark is remembered until resumeTarget or unscheduleAllForTarget.
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Runs one frame of dt seconds. Callbacks removed while it runs never run after their
    // removal; callbacks added while it runs start with the next frame.
    void update(float dt);

private:
    struct UpdateEntry {
        void* target;
        int priority;
        uint64_t order;
        SchedulerCallback callback;
        bool removed = false;
    };
    struct TimerEntry {
        void* target;
        std::string key;
        SchedulerCallback callback;
        float interval;
        unsigned repeatsLeft;
        float delay;
        bool delayPending;
        double elapsed = 0.0; // seconds towards the next run
        bool removed = false;
    };

    void insertUpdate(UpdateEntry entry);
    void removeUpdateEntry(void* target);
    void removeTimerEntry(void* target, const std::string& key);
    void runTimer(TimerEntry& timer, float dt);
    void compact();

    // Kept sorted by (priority, order); additions during an update wait in _pendingUpdates.
    std::vector<UpdateEntry> _updates;
    std::vector<UpdateEntry> _pendingUpdates;
    // Interval callbacks in order of scheduling; additions during an update are appended
    // after the count the running update walks (boxed so a running entry never moves).
    std::vector<std::unique_ptr<TimerEntry>> _timers;
    std::unordered_set<void*> _pausedTargets;
    uint64_t _nextOrder = 0;
    bool _updating = false;
};

} // namespace engine
