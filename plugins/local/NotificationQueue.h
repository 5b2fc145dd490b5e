// Hands a plug-in's notifications to its listener on a later frame, never inside the call
// that caused them: each notification posted runs in the next frame's scheduler pass, in the
// order posted (one posted while others run waits for the frame after).
#pragma once

#include <functional>
#include <vector>

namespace plugins {

class NotificationQueue {
public:
    NotificationQueue() = default;
    NotificationQueue(const NotificationQueue&) = delete;
    NotificationQueue& operator=(const NotificationQueue&) = delete;
    ~NotificationQueue();

    void post(std::function<void()> notification);

private:
    void deliver();

    std::vector<std::function<void()>> _waiting;
};

} // namespace plugins
