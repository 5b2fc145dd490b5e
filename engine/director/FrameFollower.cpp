/*
 * Holds at most one custom-event listener on the director's dispatcher; attaching drops the
 * earlier one first, the lambda owns the moved-in relayout, and detaching twice is harmless
 * because the pointer is cleared.
 */
#include "engine/director/FrameFollower.h"

#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/events/EventDispatcher.h"

#include <utility>

namespace engine {

void FrameFollower::attach(std::function<void()> relayout) {
    detach();
    _listener = Director::getInstance().getEventDispatcher()->addCustomEventListener(
        View::kFrameChangedEvent, [relayout = std::move(relayout)](EventCustom*) { relayout(); });
}

void FrameFollower::detach() {
    if (_listener) {
        Director::getInstance().getEventDispatcher()->removeEventListener(_listener.get());
        _listener = nullptr;
    }
}

} // namespace engine
