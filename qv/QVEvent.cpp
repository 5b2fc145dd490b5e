// Registration and dispatch of qv::QVEvent through the application's event dispatcher.
#include "qv/QVEvent.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "qv/QVString.h"

namespace qv::detail {

int32_t QVEventBase::counter = 0;

// The number moves only here, so a copied event keeps its number and shares the channel of the one
// it was copied from.
QVEventBase::QVEventBase(std::string key) : _instanceNumber(counter++), _key(std::move(key)) {}

std::string QVEventBase::getDispatchName() const {
    // Registration, dispatch and removal all build the name here; if they differed, listeners
    // would never be reached or removed.
    return toString(_instanceNumber, _key);
}

engine::EventListenerCustom*
QVEventBase::addListenerHelper(std::function<void(engine::EventCustom*)> callback) const {
    return engine::Director::getInstance().getEventDispatcher()->addCustomEventListener(
        getDispatchName(), std::move(callback));
}

void QVEventBase::dispatchHelper(void* payload) const {
    engine::Director::getInstance().getEventDispatcher()->dispatchCustomEvent(getDispatchName(),
                                                                              payload);
}

void QVEventBase::removeListeners() const {
    engine::Director::getInstance().getEventDispatcher()->removeCustomEventListeners(
        getDispatchName());
}

const int32_t* intPayload(engine::EventCustom* event, const std::string& key) {
    // The pointer leads to the local copy in dispatch(), so it must be read during the callback
    // and not kept. The cast checks no type; only a null payload is caught.
    auto* value = static_cast<const int32_t*>(event->getUserData());
    if (!value) {
        engine::logError("events", "event %s arrived without its integer payload; ignored",
                         key.c_str());
    }
    return value;
}

} // namespace qv::detail
