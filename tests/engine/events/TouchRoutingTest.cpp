// Touches from the input queue through the dispatcher: topmost drawn node first, fixed
// priorities around the scene graph, claiming and swallowing, paused and absent nodes, and
// listeners that change the lists while a touch is delivered.
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/InputQueue.h"
#include "engine/events/Touch.h"
#include "engine/scene/LayerColor.h"
#include "tests/engine/EventLoopFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

using namespace engine;

namespace {

class TouchRoutingTest : public engine_test::EventLoopFixture {
protected:
    // A listener that logs "<name>:<phase>" and claims began touches when claim is set.
    EventListenerTouchOneByOne* makeListener(const std::string& name, bool claim,
                                             bool swallow = false) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + ":began");
            return claim;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) {
            log.push_back(name + ":cancelled");
        };
        return listener;
    }
    void bind(Node* node, const std::string& name, bool claim, bool swallow = false) {
        dispatcher().addEventListenerWithSceneGraphPriority(makeListener(name, claim, swallow),
                                                            node);
    }
    void fixed(int priority, const std::string& name, bool claim, bool swallow = false) {
        dispatcher().addEventListenerWithFixedPriority(makeListener(name, claim, swallow),
                                                       priority);
    }
    InputQueue& input() { return *director().getInputQueue(); }
    // One tap: began, a move and the end, each delivered on its own frame.
    void tap(int id = 0) {
        input().pushTouchBegan(id, Vec2(10.0f, 10.0f));
        frame();
        input().pushTouchMoved(id, Vec2(12.0f, 10.0f));
        frame();
        input().pushTouchEnded(id, Vec2(12.0f, 11.0f));
        frame();
    }

    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(TouchRoutingTest, OfferedInPriorityOrderWithTheTopmostDrawnNodeFirst) {
    Node* back = addNode(0);
    Node* front = addNode(1);
    Node* backChild = addNode(5, back);    // above back, but below everything in front
    Node* frontUnder = addNode(-1, front); // negative z: drawn before its parent
    fixed(1, "fixed+1", false);
    bind(back, "back", false);
    bind(backChild, "backChild", false);
    bind(front, "front", false);
    bind(frontUnder, "frontUnder", false);
    fixed(-1, "fixed-1", false);
    fixed(-5, "fixed-5", false);
    fixed(1, "fixed+1-later", false);

    input().pushTouchBegan(0, Vec2(10.0f, 10.0f));
    frame();

    EXPECT_EQ(log, (Log{"fixed-5:began", "fixed-1:began", "front:began", "frontUnder:began",
                        "backChild:began", "back:began", "fixed+1:began", "fixed+1-later:began"}));
}

TEST_F(TouchRoutingTest, ReorderingANodeChangesWhoIsOfferedFirst) {
    Node* first = addNode(0);
    Node* second = addNode(0);
    bind(first, "first", false);
    bind(second, "second", false);
    input().pushTouchBegan(0, Vec2());
    frame();
    first->setLocalZOrder(3);
    input().pushTouchBegan(1, Vec2());
    frame();
    EXPECT_EQ(log, (Log{"second:began", "first:began", "first:began", "second:began"}));
}

TEST_F(TouchRoutingTest, ClaimedTouchGoesOnlyToItsClaimersAndSwallowingStopsTheRest) {
    struct Case {
        const char* what;
        bool frontSwallows;
        Log expected;
    };
    const Case cases[] = {
        {"swallowed by the top listener", true, {"front:began", "front:moved", "front:ended"}},
        // Without swallowing the touch is offered further down and may be claimed twice;
        // the middle listener refused it, so it sees nothing more of it.
        {"claimed twice without swallowing",
         false,
         {"front:began", "middle:began", "back:began", "front:moved", "back:moved", "front:ended",
          "back:ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dispatcher().removeAllEventListeners();
        log.clear();
        Node* back = addNode(0);
        Node* middle = addNode(1);
        Node* front = addNode(2);
        bind(back, "back", true);
        bind(middle, "middle", false);
        bind(front, "front", true, c.frontSwallows);
        tap();
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(TouchRoutingTest, PausedAndAbsentNodesAreSkipped) {
    Node* paused = addNode(2);
    Node* parent = addNode(1);
    Node* child = addNode(0, parent);
    Node* absent = Node::create(); // never added to the running scene
    Node* bottom = addNode(0);
    bind(paused, "paused", true);
    bind(child, "child", true);
    bind(absent, "absent", true);
    bind(bottom, "bottom", false);
    paused->pause();
    dispatcher().pauseEventListenersForTarget(parent, true); // reaches the child

    input().pushTouchBegan(0, Vec2());
    frame();
    EXPECT_EQ(log, (Log{"bottom:began"}));

    log.clear();
    paused->resume();
    dispatcher().resumeEventListenersForTarget(parent, true);
    input().pushTouchBegan(1, Vec2());
    frame();
    EXPECT_EQ(log, (Log{"paused:began", "child:began", "bottom:began"})); // none swallows
}

TEST_F(TouchRoutingTest, ListenersChangedDuringATouchTakeEffectSafely) {
    Node* back = addNode(0);
    Node* front = addNode(1);
    auto* backListener = makeListener("back", true);
    dispatcher().addEventListenerWithSceneGraphPriority(backListener, back);
    auto* frontListener = EventListenerTouchOneByOne::create();
    frontListener->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("front:began");
        // Removes the listener below (not called any more in this touch) and adds one that
        // waits for the next touch.
        dispatcher().removeEventListener(backListener);
        dispatcher().addEventListenerWithFixedPriority(makeListener("added", false), 1);
        // Replaces its own callback while it runs.
        frontListener->onTouchBegan = [&](Touch*, Event*) {
            log.push_back("front:again");
            return false;
        };
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(frontListener, front);

    input().pushTouchBegan(0, Vec2());
    frame();
    EXPECT_EQ(log, (Log{"front:began"}));
    input().pushTouchBegan(1, Vec2());
    frame();
    EXPECT_EQ(log, (Log{"front:began", "front:again", "added:began"}));
}

TEST_F(TouchRoutingTest, ClaimerThatRemovesItsNodeAndTheListenerOfADeadNode) {
    Node* front = addNode(1);
    Node* back = addNode(0);
    bind(back, "back", true);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) { return true; };
    listener->onTouchEnded = [&](Touch*, Event*) {
        log.push_back("front:ended");
        front->removeFromParent(); // its listener goes with it, during the delivery
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, front);
    tap();
    EXPECT_EQ(log, (Log{"back:began", "back:moved", "front:ended", "back:ended"}));

    log.clear();
    frame(); // the removed node is freed with the frame's pool
    tap(1);
    EXPECT_EQ(log, (Log{"back:began", "back:moved", "back:ended"}));
}

TEST_F(TouchRoutingTest, TouchCarriesItsLocationsAndOneFingerDownTwiceCancelsTheFirst) {
    Node* node = addNode();
    std::vector<Vec2> seen;
    std::vector<int> ids;
    auto* listener = makeListener("node", true);
    listener->onTouchMoved = [&](Touch* touch, Event*) {
        seen = {touch->getLocation(), touch->getPreviousLocation(), touch->getStartLocation(),
                touch->getDelta()};
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);

    input().pushTouchBegan(3, Vec2(10.0f, 20.0f));
    input().pushTouchMoved(3, Vec2(15.0f, 22.0f));
    input().pushTouchMoved(3, Vec2(18.0f, 30.0f));
    EXPECT_TRUE(log.empty()); // nothing before the frame
    frame();
    EXPECT_EQ(seen,
              (std::vector<Vec2>{{18.0f, 30.0f}, {15.0f, 22.0f}, {10.0f, 20.0f}, {3.0f, 8.0f}}));

    // A second began for a finger that is still down: the old touch is cancelled first.
    input().pushTouchBegan(3, Vec2(50.0f, 50.0f));
    // Moves and ends of fingers that are not down are dropped.
    input().pushTouchMoved(9, Vec2(1.0f, 1.0f));
    input().pushTouchEnded(9, Vec2(1.0f, 1.0f));
    frame();
    EXPECT_EQ(log, (Log{"node:began", "node:cancelled", "node:began"}));
    EXPECT_EQ(input().getActiveTouchCount(), 1u);
}

TEST_F(TouchRoutingTest, InputPushedWhileDeliveringWaitsForTheNextFrame) {
    Node* node = addNode();
    auto* listener = makeListener("node", true);
    listener->onTouchEnded = [&](Touch*, Event*) {
        log.push_back("node:ended");
        input().pushTouchBegan(1, Vec2());
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    input().pushTouchBegan(0, Vec2());
    input().pushTouchEnded(0, Vec2());
    frame();
    EXPECT_EQ(log, (Log{"node:began", "node:ended"}));
    EXPECT_EQ(input().size(), 1u);
    frame();
    EXPECT_EQ(log, (Log{"node:began", "node:ended", "node:began"}));
}

namespace {

// The overlay above the scene: served before every listener, drawn last, kept across scene
// changes, gone after a reset.
TEST_F(TouchRoutingTest, TheOverlayIsServedFirstDrawnLastAndOutlivesTheScene) {
    Node* overlay = director().getOverlay();
    RefPtr<LayerColor> strip = LayerColor::create(Color4B(1, 2, 3, 255), 10.0f, 10.0f);
    overlay->addChild(strip.get());
    bind(strip.get(), "overlay", true, true);
    fixed(-1, "before", true);
    bind(addNode(), "scene", true);

    tap();
    EXPECT_EQ(log, (Log{"overlay:began", "overlay:moved", "overlay:ended"}));
    ASSERT_FALSE(director().getLastDrawList().empty());
    EXPECT_TRUE(std::holds_alternative<DrawRect>(director().getLastDrawList().items().back()));

    // A new scene: the overlay stays on top and keeps its listener.
    director().replaceScene(Scene::create());
    frame();
    log.clear();
    tap();
    EXPECT_EQ(log.front(), "overlay:began");
    EXPECT_EQ(director().getLastDrawList().size(), 1u);

    director().reset();
    EXPECT_EQ(strip->getParent(), nullptr) << "a reset clears the overlay";
}

} // namespace
