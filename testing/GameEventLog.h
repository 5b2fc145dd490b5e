// The game events a test or tool listens to, recorded in the order they fire: "NAME" for an
// event without payload, "NAME=value" for one with an integer (NAME is the event's key, as
// "FINISH_SHOOTING_EVENT"). The log removes its listeners when it goes; it holds them, so that
// goes safely after the director has already dropped them.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/events/EventListenerCustom.h"
#include "qv/QVEvent.h"

#include <string>
#include <vector>

namespace pellora::testing {

class GameEventLog {
public:
    GameEventLog() = default;
    ~GameEventLog();
    GameEventLog(const GameEventLog&) = delete;
    GameEventLog& operator=(const GameEventLog&) = delete;

    void listen(const qv::QVEvent<>& event);
    void listen(const qv::QVEvent<int>& event);

    // Oldest first.
    const std::vector<std::string>& events() const { return _events; }
    void clear() { _events.clear(); }
    // The events recorded since the last take, space-separated; the log is empty after.
    std::string take();

private:
    std::vector<engine::RefPtr<engine::EventListenerCustom>> _listeners;
    std::vector<std::string> _events;
};

} // namespace pellora::testing
