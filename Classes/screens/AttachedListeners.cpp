#include "Classes/screens/AttachedListeners.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"

namespace pellora {

void AttachedListeners::add(engine::EventListener* listener) {
    if (listener) {
        _listeners.emplace_back(listener);
    }
}

void AttachedListeners::removeAll() {
    // Taken out first: a removed listener's release may run code that attaches again.
    std::vector<engine::RefPtr<engine::EventListener>> removing;
    removing.swap(_listeners);
    engine::EventDispatcher* dispatcher = engine::Director::getInstance().getEventDispatcher();
    for (const auto& listener : removing) {
        if (dispatcher) {
            dispatcher->removeEventListener(listener.get());
        }
    }
}

} // namespace pellora
