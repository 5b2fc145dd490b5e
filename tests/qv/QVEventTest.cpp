// Named events over the engine's custom-event dispatcher: channels, payloads, removal.
#include "qv/QVEvent.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "testing/GameRunner.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Fetched from the Director at each call, so no test keeps a dispatcher pointer from an earlier
// run.
engine::EventDispatcher& dispatcher() {
    return *engine::Director::getInstance().getEventDispatcher();
}

class QVEventTest : public ::testing::Test {
protected:
    // Listeners are dropped when the run ends.
    pellora::testing::GameRunner runner;
};

TEST_F(QVEventTest, EventsWithOneKeyAreSeparateChannels) {
    const qv::QVEvent<> first("Same");
    const qv::QVEvent<> second("Same");
    // Only the difference is checked, because the number itself depends on how many events were
    // built before.
    EXPECT_EQ(second.getInstanceNumber(), first.getInstanceNumber() + 1);
    // The number goes in front of the key: number 5 would give "5Same".
    EXPECT_EQ(first.getDispatchName(), std::to_string(first.getInstanceNumber()) + "Same");

    int heardFirst = 0;
    int heardSecond = 0;
    first.addListener([&] { ++heardFirst; });
    second.addListener([&] { ++heardSecond; });
    first.dispatch();
    EXPECT_EQ(heardFirst, 1);
    EXPECT_EQ(heardSecond, 0);

    // The bare key is nobody's channel.
    dispatcher().dispatchCustomEvent("Same");
    EXPECT_EQ(heardFirst + heardSecond, 1);
}

TEST_F(QVEventTest, IntegerPayloadReachesEveryListenerUnchanged) {
    const qv::QVEvent<int> score("Score");
    std::vector<int> received;
    score.addListener([&](int value) { received.push_back(value); });
    score.addListener([&](int value) { received.push_back(value); });
    score.dispatch(7);
    // The smallest int, written as a subtraction because the literal 2147483648 does not fit in an
    // int.
    score.dispatch(-2147483647 - 1);
    // Both listeners finish with 7 before the second dispatch starts, so the values come in pairs.
    EXPECT_EQ(received, (std::vector<int>{7, 7, -2147483647 - 1, -2147483647 - 1}));
}

TEST_F(QVEventTest, IntegerListenerIgnoresADispatchWithoutPayload) {
    const qv::QVEvent<int> level("Level");
    int calls = 0;
    level.addListener([&](int) { ++calls; });
    // The full dispatch name reaches the listener's channel past the typed dispatch, with no data
    // behind it. The callback must then be skipped, not called with a made-up 0.
    dispatcher().dispatchCustomEvent(level.getDispatchName(), nullptr);
    EXPECT_EQ(calls, 0);
}

TEST_F(QVEventTest, RemovedListenersAreNotCalled) {
    const qv::QVEvent<> done("Done");
    int kept = 0;
    int removed = 0;
    done.addListener([&] { ++kept; });
    // The returned pointer is the handle for removing this one listener; it is not used again
    // after the removal.
    engine::EventListenerCustom* listener = done.addListener([&] { ++removed; });
    done.dispatch();
    dispatcher().removeEventListener(listener);
    done.dispatch();
    EXPECT_EQ(kept, 2);
    EXPECT_EQ(removed, 1);

    // removeListeners takes every listener of this event, and only of this one.
    const qv::QVEvent<> other("Done");
    int otherCalls = 0;
    other.addListener([&] { ++otherCalls; });
    done.removeListeners();
    done.dispatch();
    other.dispatch();
    EXPECT_EQ(kept, 2);
    EXPECT_EQ(otherCalls, 1);

    // Nobody listening: nothing happens.
    done.dispatch();
}

TEST_F(QVEventTest, AListenerMayRemoveItselfWhileTheEventIsDelivered) {
    const qv::QVEvent<int> once("Once");
    engine::EventListenerCustom* self = nullptr;
    int calls = 0;
    // The lambda captures self by reference because addListener assigns it only on return; a copy
    // would still be null at delivery.
    self = once.addListener([&](int) {
        ++calls;
        dispatcher().removeEventListener(self);
    });
    once.dispatch(1);
    once.dispatch(2);
    EXPECT_EQ(calls, 1);
}

} // namespace
