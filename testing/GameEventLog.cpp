/*
 * Turns fired events into text. The lambda of each listener keeps its own copy of the event's key
 * but only the address of the log, so the log can be neither copied nor moved, and its destructor
 * takes the listeners off the dispatcher.
 */
#include "testing/GameEventLog.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"

namespace pellora::testing {

GameEventLog::~GameEventLog() {
    for (const auto& listener : _listeners) {
        engine::Director::getInstance().getEventDispatcher()->removeEventListener(listener.get());
    }
}

void GameEventLog::listen(const qv::QVEvent<>& event) {
    _listeners.emplace_back(
        event.addListener([this, name = event.getKey()] { _events.push_back(name); }));
}

void GameEventLog::listen(const qv::QVEvent<int>& event) {
    _listeners.emplace_back(event.addListener([this, name = event.getKey()](int value) {
        _events.push_back(name + "=" + std::to_string(value));
    }));
}

std::string GameEventLog::take() {
    std::string text;
    for (size_t i = 0; i < _events.size(); ++i) {
        text += (i ? " " : "") + _events[i];
    }
    _events.clear();
    return text;
}

} // namespace pellora::testing
