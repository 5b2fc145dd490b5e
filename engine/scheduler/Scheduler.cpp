// Scheduler: removal marks entries while an update walks them; the walk ends with compact().
#include "engine/scheduler/Scheduler.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times are floats; a timer that is due within this many seconds runs now, so an
// interval of 1/30 s fires every second 1/60 s frame despite rounding.
constexpr double kDueTolerance = 1e-6;

// Order numbers come from a growing counter, so equal priorities run in the order they were
// scheduled.
bool runsBefore(int priorityA, uint64_t orderA, int priorityB, uint64_t orderB) {
    return priorityA != priorityB ? priorityA < priorityB : orderA < orderB;
}
} // namespace

Scheduler::~Scheduler() = default;

void Scheduler::scheduleUpdate(void* target, int priority, bool paused,
                               SchedulerCallback callback) {
    if (!callback) {
        logError("scheduler", "scheduleUpdate without a callback is ignored");
        return;
    }
    // The old entry goes first to keep one live entry per target. The new one gets a fresh order
    // number, so rescheduling moves the target behind others of equal priority.
    removeUpdateEntry(target);
    if (paused) {
        _pausedTargets.insert(target);
    }
    UpdateEntry entry{target, priority, _nextOrder++, std::move(callback)};
    // Inserting into _updates during a walk would shift entries under the running index and could
    // move the callback being executed.
    if (_updating) {
        _pendingUpdates.push_back(std::move(entry));
    } else {
        insertUpdate(std::move(entry));
    }
}

void Scheduler::insertUpdate(UpdateEntry entry) {
    // Finds the first entry that must run after the new one. With priorities -1, 0, 0, 5, a new 0
    // lands just before the 5; with no such entry it goes to the end.
    auto at = std::find_if(_updates.begin(), _updates.end(), [&](const UpdateEntry& other) {
        return runsBefore(entry.priority, entry.order, other.priority, other.order);
    });
    _updates.insert(at, std::move(entry));
}

void Scheduler::removeUpdateEntry(void* target) {
    // Waiting entries are not being walked, so they can be erased at once even during an update.
    _pendingUpdates.erase(std::remove_if(_pendingUpdates.begin(), _pendingUpdates.end(),
                                         [&](const UpdateEntry& e) { return e.target == target; }),
                          _pendingUpdates.end());
    for (auto it = _updates.begin(); it != _updates.end(); ++it) {
        if (it->target == target && !it->removed) {
            // The entry may be the one whose callback is running; erasing it would destroy that
            // callback in mid-call, so it is only marked and compact() erases it later.
            if (_updating) {
                it->removed = true;
            } else {
                _updates.erase(it);
            }
            return;
        }
    }
}

void Scheduler::unscheduleUpdate(void* target) {
    removeUpdateEntry(target);
}

// An update scheduled during a walk counts as scheduled although it still waits in
// _pendingUpdates.
bool Scheduler::isUpdateScheduled(void* target) const {
    auto live = [&](const UpdateEntry& e) { return e.target == target && !e.removed; };
    return std::any_of(_updates.begin(), _updates.end(), live) ||
           std::any_of(_pendingUpdates.begin(), _pendingUpdates.end(), live);
}

void Scheduler::schedule(SchedulerCallback callback, void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    if (!callback) {
        logError("scheduler", "schedule of \"%s\" without a callback is ignored", key.c_str());
        return;
    }
    removeTimerEntry(target, key);
    if (paused) {
        _pausedTargets.insert(target);
    }
    auto timer = std::make_unique<TimerEntry>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    // Negative intervals and delays count as 0: run every frame, and no delay.
    timer->interval = std::max(interval, 0.0f);
    timer->repeatsLeft = repeat;
    timer->delay = std::max(delay, 0.0f);
    // With interval 0.5, repeat 2 and delay 1 the callback runs at about 1, 1.5 and 2 seconds,
    // three runs in all. Without a delay the first wait is one interval.
    timer->delayPending = timer->delay > 0.0f;
    _timers.push_back(std::move(timer));
}

void Scheduler::schedule(SchedulerCallback callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::scheduleOnce(SchedulerCallback callback, void* target, float delay,
                             const std::string& key) {
    // Interval 0 with repeat 0 gives a single run; with no delay it comes the first time the timer
    // is walked while its target is not paused.
    schedule(std::move(callback), target, 0.0f, 0, delay, false, key);
}

void Scheduler::removeTimerEntry(void* target, const std::string& key) {
    for (auto it = _timers.begin(); it != _timers.end(); ++it) {
        TimerEntry& timer = **it;
        // A marked entry with the same key may still be in the list beside its live successor, so
        // removed ones are passed over.
        if (timer.target == target && timer.key == key && !timer.removed) {
            if (_updating) {
                timer.removed = true;
            } else {
                _timers.erase(it);
            }
            return;
        }
    }
}

void Scheduler::unschedule(const std::string& key, void* target) {
    removeTimerEntry(target, key);
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
    return std::any_of(_timers.begin(), _timers.end(), [&](const std::unique_ptr<TimerEntry>& t) {
        return t->target == target && t->key == key && !t->removed;
    });
}

void Scheduler::unscheduleAllForTarget(void* target) {
    removeUpdateEntry(target);
    for (auto& timer : _timers) {
        if (timer->target == target) {
            timer->removed = true;
        }
    }
    // Targets are known only by address; a mark left behind would pause a new object created at
    // the same address.
    _pausedTargets.erase(target);
    if (!_updating) {
        compact();
    }
}

void Scheduler::unscheduleAll() {
    // System updates (the action manager) belong to the director and stay.
    for (auto& entry : _updates) {
        if (entry.priority != PRIORITY_SYSTEM) {
            entry.removed = true;
        }
    }
    _pendingUpdates.erase(
        std::remove_if(_pendingUpdates.begin(), _pendingUpdates.end(),
                       [](const UpdateEntry& e) { return e.priority != PRIORITY_SYSTEM; }),
        _pendingUpdates.end());
    for (auto& timer : _timers) {
        timer->removed = true;
    }
    // This clears the pause marks of system-priority targets too, although their updates stay
    // scheduled.
    _pausedTargets.clear();
    if (!_updating) {
        compact();
    }
}

void Scheduler::pauseTarget(void* target) {
    _pausedTargets.insert(target);
}

void Scheduler::resumeTarget(void* target) {
    _pausedTargets.erase(target);
}

bool Scheduler::isTargetPaused(void* target) const {
    return _pausedTargets.count(target) != 0;
}

void Scheduler::update(float dt) {
    if (_updating) {
        logError("scheduler", "update called from inside an update is ignored");
        return;
    }
    _updating = true;
    // Neither vector grows while it is walked: new updates wait in _pendingUpdates, new
    // timers land past timerCount.
    const size_t updateCount = _updates.size();
    for (size_t i = 0; i < updateCount; ++i) {
        UpdateEntry& entry = _updates[i];
        // Both conditions are checked just before each call, so a callback that removes or pauses
        // a later target takes effect within the same frame.
        if (!entry.removed && !isTargetPaused(entry.target)) {
            entry.callback(dt);
        }
    }
    const size_t timerCount = _timers.size();
    for (size_t i = 0; i < timerCount; ++i) {
        TimerEntry& timer = *_timers[i];
        if (!timer.removed && !isTargetPaused(timer.target)) {
            runTimer(timer, dt);
        }
    }
    _updating = false;
    // Runs after _updating is cleared and both walks are over, so entries can now be erased and
    // moved.
    compact();
}

void Scheduler::runTimer(TimerEntry& timer, float dt) {
    timer.elapsed += dt;
    // Each pass runs the callback at most once; the loop catches up on intervals that one
    // long frame spans, and stops as soon as the timer is removed or its target paused.
    while (!timer.removed && !isTargetPaused(timer.target)) {
        float ranFor;
        if (timer.delayPending) {
            if (timer.elapsed + kDueTolerance < timer.delay) {
                return;
            }
            // Subtracting instead of resetting carries the excess over: a delay of 1 reached at
            // 1.25 leaves 0.25 towards the first interval. A run allowed early by the tolerance
            // leaves a tiny negative value, so the error does not add up.
            timer.elapsed -= timer.delay;
            timer.delayPending = false;
            ranFor = timer.delay;
        } else if (timer.interval <= 0.0f) {
            timer.elapsed = 0.0;
            ranFor = dt;
        } else {
            if (timer.elapsed + kDueTolerance < timer.interval) {
                return;
            }
            timer.elapsed -= timer.interval;
            ranFor = timer.interval;
        }
        // The count is settled before the callback because the callback may unschedule or replace
        // this very timer. Marking the entry keeps the object alive until compact(), and a new
        // timer with the same key is left alone.
        if (timer.repeatsLeft == 0) {
            // The last run: the callback may schedule the same key again.
            timer.removed = true;
        } else if (timer.repeatsLeft != REPEAT_FOREVER) {
            --timer.repeatsLeft;
        }
        timer.callback(ranFor);
        // Without this return an interval of 0 would never run out of elapsed time and an endless
        // timer would loop forever.
        if (timer.interval <= 0.0f) {
            return; // every-frame timers run once per frame
        }
    }
}

void Scheduler::compact() {
    // remove_if keeps the order of the entries that stay, so _updates remains sorted and timers
    // keep their scheduling order.
    _updates.erase(std::remove_if(_updates.begin(), _updates.end(),
                                  [](const UpdateEntry& e) { return e.removed; }),
                   _updates.end());
    _timers.erase(std::remove_if(_timers.begin(), _timers.end(),
                                 [](const std::unique_ptr<TimerEntry>& t) { return t->removed; }),
                  _timers.end());
    std::vector<UpdateEntry> pending;
    // Waiting entries kept the order number they got when scheduled, so insertUpdate puts them
    // where they would have gone outside an update.
    pending.swap(_pendingUpdates);
    for (auto& entry : pending) {
        insertUpdate(std::move(entry));
    }
}

} // namespace engine
