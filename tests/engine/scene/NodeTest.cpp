/*
 * Checks the scene graph's node: its transforms, child order, drawing, colour cascade, life-cycle
 * moments, pausing and ownership. The fixture puts an empty scene into a headless runner; a test
 * builds nodes, usually adds them to that scene, steps the runner, and then reads the nodes, a log
 * or the last draw list. Created nodes belong to an autorelease pool that a step drains, so a raw
 * pointer outlives a step only while a parent holds its node. Tests that never step may use
 * parentless nodes freely.
 */
#include "engine/scene/Node.h"

#include "engine/actions/MoveActions.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessRunner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using platform_headless::HeadlessRunner;

// Turns and scales go through float arithmetic, so results such as a 90° rotation are compared
// with a tolerance and not exactly.
constexpr float kEpsilon = 1e-3f;

void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, kEpsilon);
    EXPECT_NEAR(actual.y, expected.y, kEpsilon);
}

void expectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, kEpsilon);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, kEpsilon);
    EXPECT_NEAR(actual.size.width, expected.size.width, kEpsilon);
    EXPECT_NEAR(actual.size.height, expected.size.height, kEpsilon);
}

// Runs a scene in a headless runner, so that nodes added to it are running.
class NodeTest : public ::testing::Test {
protected:
    // The step comes before the test body, so children added there join a scene that is already
    // running.
    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene);
        runner.step();
    }
    HeadlessRunner runner;
    // Borrowed: the fixture never releases it.
    engine::Scene* scene = nullptr;
};

TEST_F(NodeTest, ConversionsThroughRotatedAndScaledParents) {
    // parent: at (100, 50), turned 90° clockwise, scaled 2; its +x points down the screen.
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setRotation(90);
    parent->setScale(2);
    scene->addChild(parent);
    // child: anchored at its centre, content 20 × 10, at (10, 0) of the parent, scaled 0.5 in x.
    Node* child = Node::create();
    child->setContentSize(Size(20, 10));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 0);
    child->setScaleX(0.5f);
    parent->addChild(child);

    // (10, 0) scaled by 2 is (20, 0); a clockwise quarter turn takes (x, y) to (y, -x), giving (0,
    // -20), and the parent's position makes it (100, 30). In the same way (0, 10) becomes (20, 0)
    // and lands at (120, 50).
    expectNear(parent->convertToWorldSpace(Vec2(10, 0)), Vec2(100, 30));
    expectNear(parent->convertToWorldSpace(Vec2(0, 10)), Vec2(120, 50));
    // The AR variant measures from the anchor point, so the zero vector is the child's position
    // (10, 0) in the parent, the point worked out above.
    expectNear(child->convertToWorldSpaceAR(Vec2()), Vec2(100, 30));
    // The child's lower-left corner: (-10 × 0.5, -5) from the anchor, then the parent's turn.
    expectNear(child->convertToWorldSpace(Vec2()), Vec2(100 - 10, 30 + 10));
    // The world position is where the anchor sits; a node without a parent is at its position.
    expectNear(child->getWorldPosition(), Vec2(100, 30));
    Node* loose = Node::create();
    loose->setPosition(7, -3);
    expectNear(loose->getWorldPosition(), Vec2(7, -3));

    // Going to node space and back must return the same point for both variants, also for points
    // far outside the child's content.
    const Vec2 points[] = {Vec2(0, 0), Vec2(13.5f, -7), Vec2(-40, 22), Vec2(320, 480)};
    for (const Vec2& world : points) {
        expectNear(child->convertToWorldSpace(child->convertToNodeSpace(world)), world);
        expectNear(child->convertToWorldSpaceAR(child->convertToNodeSpaceAR(world)), world);
    }
}

TEST_F(NodeTest, BoundingBoxIsInTheParentsSpace) {
    struct Case {
        const char* what;
        Vec2 anchor;
        float scaleX, scaleY, rotation;
        // Derived from the anchor's place at (100, 100). Centred and scaled by 2, the box is 80 ×
        // 40 and starts at (100 - 40, 100 - 20). Turned by 90°, its sides swap to 20 × 40, so it
        // starts at (90, 80). Mirrored, it runs from 60 to 100 and its width stays positive.
        Rect expected;
    };
    // Content 40 × 20 at (100, 100).
    const Case cases[] = {
        {"lower-left anchor", Vec2(0, 0), 1, 1, 0, Rect(100, 100, 40, 20)},
        {"centred", Vec2(0.5f, 0.5f), 1, 1, 0, Rect(80, 90, 40, 20)},
        {"centred, scaled 2", Vec2(0.5f, 0.5f), 2, 2, 0, Rect(60, 80, 80, 40)},
        {"centred, turned 90°", Vec2(0.5f, 0.5f), 1, 1, 90, Rect(90, 80, 20, 40)},
        {"mirrored in x", Vec2(0, 0), -1, 1, 0, Rect(60, 100, 40, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The node gets no parent: its box follows from its own size, anchor, position, scale and
        // rotation.
        Node* node = Node::create();
        node->setContentSize(Size(40, 20));
        node->setPosition(100, 100);
        node->setAnchorPoint(c.anchor);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        expectNear(node->getBoundingBox(), c.expected);
    }
}

// Joins the children's names in the order they are stored; with one-letter names the string shows
// the order directly.
std::string names(const Node& parent) {
    std::string out;
    for (const Node* child : parent.getChildren()) {
        out += child->getName();
    }
    return out;
}

TEST_F(NodeTest, ChildrenStayInZOrderThenOrderOfArrival) {
    Node* parent = Node::create();
    parent->addChild(Node::create(), 1, "a");
    parent->addChild(Node::create(), -1, "b");
    parent->addChild(Node::create(), 1, "c");
    parent->addChild(Node::create(), 0, "d");
    // z-order -1 is b, 0 is d, and the two at 1 keep their arrival order, a before c.
    EXPECT_EQ(names(*parent), "bdac");

    // A reordered child comes after the siblings that already had its new z-order.
    parent->getChildByName("a")->setLocalZOrder(0);
    // The string is unchanged, but a now shares 0 with d and stands behind it; put in front of its
    // new equals it would give "badc".
    EXPECT_EQ(names(*parent), "bdac");
    parent->getChildByName("c")->setLocalZOrder(0);
    EXPECT_EQ(names(*parent), "bdac");
    // At 5, b passes all its siblings and goes from first to last.
    parent->getChildByName("b")->setLocalZOrder(5);
    EXPECT_EQ(names(*parent), "dacb");

    parent->getChildByName("d")->setTag(7);
    EXPECT_EQ(parent->getChildByTag(7)->getName(), "d");
    parent->removeChildByTag(7);
    EXPECT_EQ(names(*parent), "acb");
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
}

TEST_F(NodeTest, VisitDrawsNegativeZFirstThenTheNodeThenTheRest) {
    // The red channel serves as each layer's number, so the colours in the draw list tell which
    // layer was drawn when.
    auto* back = engine::LayerColor::create(Color4B(1, 0, 0, 255), 10, 10);
    auto* middle = engine::LayerColor::create(Color4B(2, 0, 0, 255), 10, 10);
    auto* front = engine::LayerColor::create(Color4B(3, 0, 0, 255), 10, 10);
    auto* hidden = engine::LayerColor::create(Color4B(4, 0, 0, 255), 10, 10);
    // Hiding a node must drop its subtree too: neither 4 nor the visible child 5 may appear.
    hidden->setVisible(false);
    hidden->addChild(engine::LayerColor::create(Color4B(5, 0, 0, 255), 10, 10));
    // The front child is added before the back one, so order of arrival alone cannot produce the
    // expected order.
    middle->addChild(front, 1);
    middle->addChild(back, -1);
    middle->addChild(hidden);
    scene->addChild(middle);
    runner.step();

    std::vector<int> order;
    for (const engine::DrawItem& item : runner.lastDrawList().items()) {
        // std::get throws if an item is not a DrawRect, so another kind of item also fails the
        // test.
        order.push_back(std::get<engine::DrawRect>(item).color.r);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereEnabled) {
    auto* parent = engine::LayerColor::create(Color4B(255, 255, 255, 128), 10, 10);
    parent->setColor(Color3B(255, 0, 128));
    auto* child = engine::LayerColor::create(Color4B(255, 255, 255, 128), 10, 10);
    parent->addChild(child);
    scene->addChild(parent);

    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 255, 255));
    // Switched on after the child was attached: the change has to reach existing children. Opacity
    // multiplies, 128 × 128 / 255 = 64 rounded down, and the child's white takes on the parent's
    // colour.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 128));

    runner.step();
    // The parent is drawn first, so item 1 is the child; its drawn colour must carry the cascaded
    // values as well.
    const auto& items = runner.lastDrawList().items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(std::get<engine::DrawRect>(items[1]).color, Color4B(255, 0, 128, 64));
}

// Records the moments it receives as "<name>:<moment>".
class MomentNode : public Node {
public:
    static MomentNode* create(const std::string& name, std::vector<std::string>& log) {
        return engine::autoreleased(new MomentNode(log),
                                    [&](MomentNode& node) { node.setName(name); });
    }
    void onEnter() override {
        // The base call passes the moment to the children, so logging after it puts the child's
        // entry before the parent's. The two leaving moments log first and so read parent before
        // child.
        Node::onEnter();
        _log.push_back(getName() + ":enter");
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        _log.push_back(getName() + ":entered");
    }
    void onExitTransitionDidStart() override {
        _log.push_back(getName() + ":leaving");
        Node::onExitTransitionDidStart();
    }
    void onExit() override {
        _log.push_back(getName() + ":exit");
        Node::onExit();
    }

private:
    explicit MomentNode(std::vector<std::string>& log) : _log(log) {}
    // A reference to the test's vector, which must outlive every call of these moments.
    std::vector<std::string>& _log;
};

TEST_F(NodeTest, MomentsReachTheSubtreeWhenItJoinsOrLeavesARunningScene) {
    std::vector<std::string> log;
    MomentNode* parent = MomentNode::create("p", log);
    parent->addChild(MomentNode::create("c", log));
    EXPECT_TRUE(log.empty()); // not in a running scene yet

    scene->addChild(parent);
    // The whole subtree has entered before the first "entered" moment arrives.
    EXPECT_EQ(log, (std::vector<std::string>{"c:enter", "p:enter", "c:entered", "p:entered"}));
    EXPECT_TRUE(parent->getChildByName("c")->isRunning());

    log.clear();
    parent->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"p:leaving", "c:leaving", "p:exit", "c:exit"}));
    // Both nodes can still be read after the removal: no step has run since they were created, so
    // the pool still holds them.
    EXPECT_FALSE(parent->getChildByName("c")->isRunning());
}

// Removes a sibling when it leaves, as screens do with their overlays.
class SiblingRemover : public Node {
public:
    static SiblingRemover* create() { return engine::autoreleased(new SiblingRemover()); }
    // Changes the parent's child list while the parent may be walking it. A remover that comes
    // later finds no "victim" left, so the removal by name must cope with a missing child.
    void onExit() override {
        if (getParent()) {
            getParent()->removeChildByName("victim");
        }
        Node::onExit();
    }
};

TEST_F(NodeTest, RemovingChildrenFromExitMomentsIsSafe) {
    Node* parent = Node::create();
    parent->addChild(SiblingRemover::create());
    // Placed between two removers, so that a walk from either end meets a remover before it
    // reaches the victim.
    parent->addChild(Node::create(), 0, "victim");
    parent->addChild(SiblingRemover::create());
    scene->addChild(parent);

    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    runner.step(); // drains: every removed child is freed (ASan checks the walk)
}

TEST_F(NodeTest, PausedSubtreeStopsUpdatesActionsAndTouchesUntilResumed) {
    struct Counting : Node {
        int updates = 0;
        void update(float) override { ++updates; }
    };
    auto* parent = engine::autoreleased(new Counting());
    parent->setContentSize(Size(320, 480));
    auto* child = engine::autoreleased(new Counting());
    parent->addChild(child);
    scene->addChild(parent);
    parent->scheduleUpdate();
    child->scheduleUpdate();
    // Must still be moving during the last batch of steps; a finished move would fail the final
    // position check.
    child->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
    int touches = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&touches](engine::Touch*, engine::Event*) {
        ++touches;
        return true;
    };
    // The listener is tied to the child while the pause is called on the parent, so the touch
    // count shows whether pausing reaches down the tree.
    engine::Director::getInstance().getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, child);

    runner.step(10);
    runner.tap(Vec2(10, 10));
    // Read after the tap, so that any frames the tap runs are already included.
    const int updatesBefore = child->updates;
    const float xBefore = child->getPositionX();
    EXPECT_EQ(touches, 1);
    EXPECT_GT(xBefore, 0.0f);

    parent->pauseRecursive();
    runner.step(10);
    runner.tap(Vec2(10, 10));
    EXPECT_EQ(child->updates, updatesBefore);
    EXPECT_EQ(child->getPositionX(), xBefore);
    EXPECT_EQ(touches, 1);

    parent->resumeRecursive();
    runner.step(10);
    runner.tap(Vec2(10, 10));
    EXPECT_GT(child->updates, updatesBefore);
    EXPECT_GT(child->getPositionX(), xBefore);
    EXPECT_EQ(touches, 2);
    // Both were scheduled, paused and resumed together, so neither may have received an update the
    // other missed.
    EXPECT_EQ(parent->updates, child->updates);
}

// Leaves the scene from its own update and keeps using itself afterwards.
class SelfRemover : public Node {
public:
    static SelfRemover* create(bool& gone) { return engine::autoreleased(new SelfRemover(gone)); }
    // The flag reports the moment of destruction; it is a reference and must outlive the node.
    ~SelfRemover() override { _gone = true; }
    void update(float) override {
        // This can drop the last reference to the node. The setName call after it touches the
        // object again, so whoever runs the callback has to keep the node alive until it returns.
        removeFromParent();
        setName("still usable");
    }

private:
    explicit SelfRemover(bool& gone) : _gone(gone) {}
    bool& _gone;
};

TEST_F(NodeTest, NodeMayRemoveItselfFromItsOwnScheduledCallbacks) {
    bool updaterGone = false;
    bool timerGone = false;
    SelfRemover* updater = SelfRemover::create(updaterGone);
    SelfRemover* timer = SelfRemover::create(timerGone);
    scene->addChild(updater);
    scene->addChild(timer);
    updater->scheduleUpdate();
    // Reaches the same removal through a timer instead of the per-frame update. The delay has to
    // run out within the steps below for the flag to be set.
    timer->scheduleOnce([timer](float) { timer->update(0); }, 0.1f, "leave");
    runner.step(); // the pool lets go of both: the scene alone holds them now

    // From here on only the flags and the scene are read, since both node pointers may dangle.
    runner.step(10);
    EXPECT_TRUE(updaterGone); // freed once its callback had returned (ASan checks the rest)
    EXPECT_TRUE(timerGone);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NodeTest, UserObjectIsHeldUntilReplaced) {
    struct Flagged : engine::Ref {
        explicit Flagged(bool& gone) : _gone(gone) {}
        ~Flagged() override { _gone = true; }
        bool& _gone;
    };
    bool gone = false;
    Node* node = Node::create();
    scene->addChild(node);
    // The test keeps no reference of its own, so across the step the node alone keeps the object
    // alive.
    node->setUserObject(engine::makeRef<Flagged>(gone));
    runner.step();
    EXPECT_FALSE(gone);
    node->setUserObject(nullptr);
    // No step lies between: replacing the object must release it at once.
    EXPECT_TRUE(gone);
}

TEST_F(NodeTest, AddingAChildThatHasAParentIsRefused) {
    Node* first = Node::create();
    Node* second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    // The refusal leaves both sides as they were: the child stays with its first parent and the
    // second gets nothing.
    second->addChild(child);
    EXPECT_EQ(child->getParent(), first);
    EXPECT_EQ(second->getChildrenCount(), 0u);
    // A node cannot be its own child either; the count of 1 is the child added before.
    first->addChild(first);
    EXPECT_EQ(first->getChildrenCount(), 1u);
}

} // namespace
