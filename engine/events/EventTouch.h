// A touch phase for the touch listeners: began, moved, ended or cancelled, for one touch.
#pragma once

#include "engine/events/Event.h"

namespace engine {

class Touch;

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch(EventCode code, Touch* touch) : Event(Type::Touch), _code(code), _touch(touch) {}
    EventCode getEventCode() const { return _code; }
    Touch* getTouch() const { return _touch; }

private:
    EventCode _code;
    Touch* _touch; // not owned: lives at least as long as the dispatch
};

} // namespace engine
