// The one-touch-at-a-time touch listener.
#include "engine/events/EventListenerTouchOneByOne.h"

#include "engine/base/Autoreleased.h"

#include <algorithm>

namespace engine {

// Creates autoreleased touch listeners under one shared ID and looks up which touch ids a listener
// holds.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return autoreleased(new EventListenerTouchOneByOne());
}

EventListenerTouchOneByOne::EventListenerTouchOneByOne()
    : EventListener(Type::TouchOneByOne, LISTENER_ID) {}

bool EventListenerTouchOneByOne::checkAvailable() const {
    // Claiming happens through onTouchBegan alone; without it the other three callbacks would
    // never be reached.
    return static_cast<bool>(onTouchBegan);
}

bool EventListenerTouchOneByOne::hasClaimed(int touchId) const {
    return std::find(_claimedTouches.begin(), _claimedTouches.end(), touchId) !=
           _claimedTouches.end();
}

} // namespace engine
