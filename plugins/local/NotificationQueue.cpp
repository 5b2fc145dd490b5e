/*
 * Collects callbacks and runs them from a scheduler update, which post() starts when none is
 * scheduled and deliver() stops on the first pass that finds nothing waiting.
 */
#include "plugins/local/NotificationQueue.h"

#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"

#include <utility>

namespace plugins {

// The update callback captures this object, so it must go first; notifications still waiting are
// dropped unrun.
NotificationQueue::~NotificationQueue() {
    engine::Director::getInstance().getScheduler()->unscheduleAllForTarget(this);
}

void NotificationQueue::post(std::function<void()> notification) {
    _waiting.push_back(std::move(notification));
    // Scheduled on demand: a director reset drops every callback.
    engine::Scheduler* scheduler = engine::Director::getInstance().getScheduler();
    if (!scheduler->isUpdateScheduled(this)) {
        scheduler->scheduleUpdate(this, 0, false, [this](float) { deliver(); });
    }
}

void NotificationQueue::deliver() {
    // Emptied first, so a notification that posts another does not alter the list being walked.
    std::vector<std::function<void()>> now = std::move(_waiting);
    _waiting.clear();
    if (now.empty()) {
        engine::Director::getInstance().getScheduler()->unscheduleUpdate(this);
        return;
    }
    for (const auto& notification : now) {
        notification();
    }
}

} // namespace plugins
