// A named event with one untyped payload pointer, delivered synchronously to the listeners
// registered under the same name. The payload is not owned and lives as long as the dispatch.
#pragma once

#include "engine/events/Event.h"

#include <string>

namespace engine {

class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& name, void* userData = nullptr)
        : Event(Type::Custom), _name(name), _userData(userData) {}
    const std::string& getEventName() const { return _name; }
    void* getUserData() const { return _userData; }
    void setUserData(void* data) { _userData = data; }

private:
    std::string _name;
    void* _userData;
};

} // namespace engine
