// A listener for the custom events of one name.
#pragma once

#include "engine/events/EventListener.h"

#include <functional>
#include <string>

namespace engine {

// Couples an event name, kept only as the base's listener ID, with one callback that is set at
// construction.
class EventCustom;

class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName,
                                       std::function<void(EventCustom*)> callback);

    const std::string& getEventName() const { return getListenerID(); }
    void invoke(EventCustom* event) const;
    // False for an empty callback, which makes the dispatcher refuse the listener.
    bool checkAvailable() const override { return static_cast<bool>(_callback); }

private:
    // Private, so that outside code gets its listeners through create(), already autoreleased.
    EventListenerCustom(const std::string& eventName, std::function<void(EventCustom*)> callback);

    std::function<void(EventCustom*)> _callback;
};

} // namespace engine
