// qv::QVEvent: a named event of the game that any code can fire and any number of callbacks can
// hear, carried by the engine's custom-event dispatcher. Every event object gets an instance
// number when it is built, and is registered and dispatched under that number followed by its key
// ("0SHOOT_ITEM_TIME_EVENT"), so two events built with one key are separate channels.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace engine {
class EventCustom;
class EventListenerCustom;
} // namespace engine

namespace qv {

namespace detail {

class QVEventBase {
public:
    explicit QVEventBase(std::string key);

    const std::string& getKey() const { return _key; }
    int32_t getInstanceNumber() const { return _instanceNumber; }
    // The name registered with and dispatched through the engine: instance number, then key.
    std::string getDispatchName() const;

    // Registers the callback with the application's dispatcher for the dispatch name, at fixed
    // priority (bound to no node). The dispatcher holds the listener; the caller keeps the
    // returned object to remove it later.
    engine::EventListenerCustom*
    addListenerHelper(std::function<void(engine::EventCustom*)> callback) const;
    // Delivers to every listener of the dispatch name before it returns.
    void dispatchHelper(void* payload) const;
    // Removes every listener registered through this event (those under its dispatch name).
    void removeListeners() const;

private:
    // Taken by each new event, then incremented; zero at program start.
    static int32_t counter;

    int32_t _instanceNumber;
    std::string _key;
};

// Reads an integer payload; null when the event carried none (logged).
const int32_t* intPayload(engine::EventCustom* event, const std::string& key);

} // namespace detail

template <typename... Payload>
class QVEvent;

// An event without payload.
template <>
class QVEvent<> : public detail::QVEventBase {
public:
    using QVEventBase::QVEventBase;

    engine::EventListenerCustom* addListener(std::function<void()> callback) const {
        return addListenerHelper(
            [callback = std::move(callback)](engine::EventCustom*) { callback(); });
    }
    void dispatch() const { dispatchHelper(nullptr); }
};

// An event carrying one 32-bit integer, passed by the address of a copy that lives for the
// dispatch, so no listener can change what the next one receives.
template <>
class QVEvent<int> : public detail::QVEventBase {
public:
    using QVEventBase::QVEventBase;

    engine::EventListenerCustom* addListener(std::function<void(int)> callback) const {
        return addListenerHelper(
            [callback = std::move(callback), key = getKey()](engine::EventCustom* event) {
                if (const int32_t* value = detail::intPayload(event, key)) {
                    callback(*value);
                }
            });
    }
    void dispatch(int value) const {
        int32_t copy = value;
        dispatchHelper(&copy);
    }
};

} // namespace qv
