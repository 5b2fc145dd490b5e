// Custom events and keys through the dispatcher: synchronous delivery with a payload, order
// of registration, removal and addition while an event is delivered, paused and dead nodes,
// and refused registrations.
#include "engine/events/EventCustom.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/InputQueue.h"
#include "tests/engine/EventLoopFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Adds a log to the event loop fixture. Listeners append their names to it, so its content shows
// both who was called and in what order.
class EventDispatcherTest : public engine_test::EventLoopFixture {
protected:
    // The callback holds its own copy of the name, because the argument may be a temporary that is
    // gone by the time an event is dispatched. The returned listener can be used to remove or
    // disable it later.
    EventListenerCustom* listen(const std::string& event, const std::string& name) {
        return dispatcher().addCustomEventListener(
            event, [this, name](EventCustom*) { log.push_back(name); });
    }
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

} // namespace

// The key test below logs these codes as numbers, "pressed 6" for example, so a changed value
// already stops the build here.
static_assert(static_cast<int>(EventKeyboard::KeyCode::KEY_BACK) == 6, "the back key");
static_assert(static_cast<int>(EventKeyboard::KeyCode::KEY_MENU) == 18, "the menu key");

TEST_F(EventDispatcherTest, CustomEventIsDeliveredSynchronouslyWithItsPayload) {
    int level = 7;
    std::vector<int> received;
    for (int i = 0; i < 2; ++i) {
        dispatcher().addCustomEventListener("NewLevel", [&](EventCustom* event) {
            EXPECT_EQ(event->getEventName(), "NewLevel");
            // The payload travels as an untyped pointer, so sender and listener have to agree that
            // it points to an int. A local variable will do, since delivery ends before
            // dispatchCustomEvent() returns.
            received.push_back(*static_cast<int*>(event->getUserData()));
        });
    }
    listen("OtherEvent", "other");

    dispatcher().dispatchCustomEvent("NewLevel", &level);

    EXPECT_EQ(received, (std::vector<int>{7, 7})); // both ran before the call returned
    EXPECT_TRUE(log.empty());
    dispatcher().dispatchCustomEvent("Nobody"); // no listener, no payload: nothing happens
}

TEST_F(EventDispatcherTest, ListenersOfOneNameRunInOrderOfRegistration) {
    listen("e", "a");
    listen("e", "b");
    // Registered third but run first: the lower fixed priority -1 goes ahead of the listeners from
    // listen(), which keep their order among themselves.
    dispatcher().addEventListenerWithFixedPriority(
        EventListenerCustom::create("e", [&](EventCustom*) { log.push_back("early"); }), -1);
    listen("e", "c");
    dispatcher().dispatchCustomEvent("e");
    EXPECT_EQ(log, (Log{"early", "a", "b", "c"}));
}

TEST_F(EventDispatcherTest, ChangesDuringADispatchAreSafe) {
    // The callback captures these pointers by reference, because they get their values only after
    // it has been registered. Both are set before the first dispatch reads them.
    EventListenerCustom* self = nullptr;
    EventListenerCustom* later = nullptr;
    self = dispatcher().addCustomEventListener("e", [&](EventCustom*) {
        log.push_back("self");
        dispatcher().removeEventListener(self);  // itself: the callback keeps running
        dispatcher().removeEventListener(later); // one still to come in this dispatch
        listen("e", "added");                    // waits for the next dispatch
    });
    listen("e", "kept");
    later = listen("e", "later");

    dispatcher().dispatchCustomEvent("e");
    EXPECT_EQ(log, (Log{"self", "kept"}));
    log.clear();
    dispatcher().dispatchCustomEvent("e");
    // The first listener removed itself, so it neither logs nor adds another listener this time.
    // The one it added comes after "kept", in order of registration.
    EXPECT_EQ(log, (Log{"kept", "added"}));
}

TEST_F(EventDispatcherTest, RemovingAllListenersOfTheNameBeingDispatched) {
    dispatcher().addCustomEventListener("e", [&](EventCustom*) {
        log.push_back("first");
        // This takes effect within the running dispatch: "second" is not called even for the first
        // event. Listeners of the other name are left alone.
        dispatcher().removeCustomEventListeners("e");
    });
    listen("e", "second");
    listen("f", "other name");
    dispatcher().dispatchCustomEvent("e");
    dispatcher().dispatchCustomEvent("e");
    dispatcher().dispatchCustomEvent("f");
    EXPECT_EQ(log, (Log{"first", "other name"}));
    EXPECT_EQ(dispatcher().getListenerCount("e"), 0u);
}

TEST_F(EventDispatcherTest, NestedDispatchFromAListener) {
    dispatcher().addCustomEventListener("outer", [&](EventCustom*) {
        log.push_back("outer");
        // The inner event is delivered completely before this call returns, so its entry stands
        // between the two outer ones.
        dispatcher().dispatchCustomEvent("inner");
        log.push_back("outer done");
    });
    listen("inner", "inner");
    dispatcher().dispatchCustomEvent("outer");
    EXPECT_EQ(log, (Log{"outer", "inner", "outer done"}));
}

TEST_F(EventDispatcherTest, NodeBoundListenersFollowTheirNode) {
    Node* node = addNode();
    auto bindTo = [&](Node* target, const std::string& name) {
        dispatcher().addEventListenerWithSceneGraphPriority(
            EventListenerCustom::create("e", [this, name](EventCustom*) { log.push_back(name); }),
            target);
    };
    bindTo(node, "node");
    {
        // The RefPtr keeps the node alive until the end of this block, so it can still be used
        // after removeFromParent().
        RefPtr<Node> shortLived = addNode();
        bindTo(shortLived, "short-lived");
        EXPECT_EQ(dispatcher().getListenerCount("e"), 2u);
        shortLived->removeFromParent();
    }
    frame(); // the node dies with the frame's pool and takes its listener along
    EXPECT_EQ(dispatcher().getListenerCount("e"), 1u);

    node->pause();
    dispatcher().dispatchCustomEvent("e");
    EXPECT_TRUE(log.empty());
    node->resume();
    dispatcher().dispatchCustomEvent("e");
    // A single entry: the event dispatched while the node was paused is lost, not kept for the
    // resume.
    EXPECT_EQ(log, (Log{"node"}));

    // A listener added to a paused node is paused as well.
    log.clear();
    node->pause();
    bindTo(node, "added while paused");
    dispatcher().dispatchCustomEvent("e");
    EXPECT_TRUE(log.empty());
}

TEST_F(EventDispatcherTest, KeysReachKeyboardListenersThroughTheInputQueue) {
    Node* node = addNode();
    auto* listener = EventListenerKeyboard::create();
    // Only the release callback is set here, and only the press callback on the other listener, so
    // each key event has one receiver.
    listener->onKeyReleased = [&](EventKeyboard::KeyCode code, Event*) {
        log.push_back("released " + std::to_string(static_cast<int>(code)));
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    auto* fixedListener = EventListenerKeyboard::create();
    fixedListener->onKeyPressed = [&](EventKeyboard::KeyCode code, Event*) {
        log.push_back("pressed " + std::to_string(static_cast<int>(code)));
    };
    dispatcher().addEventListenerWithFixedPriority(fixedListener, 1);

    InputQueue& input = *director().getInputQueue();
    // Pushing only queues the keys. frame() delivers them in the order in which they were pushed.
    input.pushKeyPressed(EventKeyboard::KeyCode::KEY_BACK);
    input.pushKeyReleased(EventKeyboard::KeyCode::KEY_BACK);
    input.pushKeyReleased(EventKeyboard::KeyCode::KEY_MENU);
    frame();
    EXPECT_EQ(log, (Log{"pressed 6", "released 6", "released 18"}));

    log.clear();
    node->pause();
    input.pushKeyReleased(EventKeyboard::KeyCode::KEY_BACK);
    frame();
    // The listener with the fixed priority belongs to no node and is not paused, but it handles
    // presses only, so the release is logged by nobody.
    EXPECT_TRUE(log.empty());
}

TEST_F(EventDispatcherTest, StoppedEventReachesNoLaterListener) {
    dispatcher().addCustomEventListener("e", [&](EventCustom* event) {
        log.push_back("first");
        event->stopPropagation();
    });
    listen("e", "second");
    dispatcher().dispatchCustomEvent("e");
    EXPECT_EQ(log, (Log{"first"}));
}

TEST_F(EventDispatcherTest, DisabledListenersAndDispatcherDeliverNothing) {
    EventListenerCustom* listener = listen("e", "listener");
    listener->setEnabled(false);
    dispatcher().dispatchCustomEvent("e");
    listener->setEnabled(true);
    dispatcher().setEnabled(false);
    dispatcher().dispatchCustomEvent("e");
    dispatcher().setEnabled(true);
    dispatcher().dispatchCustomEvent("e");
    // Only the third dispatch arrives. The first met a disabled listener and the second a disabled
    // dispatcher, and neither event is delivered later.
    EXPECT_EQ(log, (Log{"listener"}));
}

TEST_F(EventDispatcherTest, RefusedRegistrations) {
    EventListenerCustom* listener = listen("e", "once");
    // The second registration is ignored: the count stays at one, and the dispatch at the end
    // calls the listener once.
    dispatcher().addEventListenerWithFixedPriority(listener, 5); // registered already
    EXPECT_EQ(dispatcher().getListenerCount("e"), 1u);

    EXPECT_EQ(dispatcher().addCustomEventListener("e", nullptr), nullptr);
    auto* touch = EventListenerTouchOneByOne::create(); // no onTouchBegan
    dispatcher().addEventListenerWithFixedPriority(touch, 1);
    EXPECT_FALSE(touch->isRegistered());
    // With the callback in place, the missing node is the only reason left for the second refusal.
    touch->onTouchBegan = [](Touch*, Event*) { return true; };
    dispatcher().addEventListenerWithSceneGraphPriority(touch, nullptr); // no node
    EXPECT_FALSE(touch->isRegistered());

    dispatcher().dispatchCustomEvent("e");
    EXPECT_EQ(log, (Log{"once"}));
}
