// The action manager under the real director: ownership while actions run, callbacks that
// remove actions or nodes in the middle of a step, paused targets and the tag lookups.
#include "engine/actions/ActionManager.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/RefPtr.h"
#include "engine/scheduler/Scheduler.h"
#include "tests/engine/EventLoopFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A node that reports its own destruction.
class MortalNode : public Node {
public:
    // The flag is written from the destructor, so it must outlive the node. The caller gets no
    // reference of its own: whatever retains the node decides how long it lives.
    static MortalNode* create(bool* destroyed) {
        return engine::autoreleased(new MortalNode(destroyed));
    }
    ~MortalNode() override { *_destroyed = true; }

private:
    explicit MortalNode(bool* destroyed) : _destroyed(destroyed) {}
    bool* _destroyed;
};

class ActionManagerTest : public engine_test::EventLoopFixture {};

} // namespace

TEST_F(ActionManagerTest, RemoveSelfInASequenceEndsTheNodeAndTheRestOfTheSequence) {
    bool destroyed = false;
    bool ranAfterRemoval = false;
    MortalNode* node = MortalNode::create(&destroyed);
    scene->addChild(node);
    // At 60 frames a second the delay takes three frames. The removal then happens inside the
    // sequence's own step, which must not go on to the callback.
    node->runAction(Sequence::create({DelayTime::create(0.05f), RemoveSelf::create(),
                                      CallFunc::create([&] { ranAfterRemoval = true; })}));
    frames(3);
    EXPECT_TRUE(destroyed); // the scene and the manager were its only owners
    EXPECT_FALSE(ranAfterRemoval);
    EXPECT_EQ(actions().getNumberOfRunningActions(), 0u);
}

// Removing without cleanup leaves the action running, so the manager's hold on its target is what
// keeps the node alive here.
TEST_F(ActionManagerTest, TargetIsHeldWhileItHasActionsAndOutlivesItsOwnCleanup) {
    bool destroyed = false;
    MortalNode* node = MortalNode::create(&destroyed);
    scene->addChild(node);
    node->runAction(DelayTime::create(10.0f));
    node->removeFromParentAndCleanup(false); // the scene lets go; the action still holds it
    frames(2);
    EXPECT_FALSE(destroyed);

    // Stopping the last action inside the node's own cleanup must not free the node while
    // cleanup is still running on it; it goes at the end of the frame.
    node->cleanup();
    EXPECT_FALSE(destroyed);
    frame();
    EXPECT_TRUE(destroyed);
}

// Targets are stepped in the order they got their actions, so the first node's callback runs while
// the second still waits for its turn in the same pass.
TEST_F(ActionManagerTest, CallbackThatStopsActionsOfItsOwnAndAnotherNodeMidFrame) {
    Node* first = addNode();
    Node* second = addNode();
    int secondSteps = 0;
    bool firstContinued = false;
    first->runAction(Sequence::create({CallFunc::create([&] {
                                           second->stopAllActions();
                                           first->stopAllActions();
                                       }),
                                       CallFunc::create([&] { firstContinued = true; })}));
    // With a delay of zero the counter would rise on the first step, so a count of zero proves
    // that the second node was not stepped at all.
    second->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.0f), CallFunc::create([&] { ++secondSteps; })})));

    frame();

    EXPECT_FALSE(firstContinued);
    EXPECT_EQ(secondSteps, 0); // removed before its turn in the same frame
    EXPECT_EQ(actions().getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, SequenceRestartedFromItsOwnCallbackStartsOverNextFrame) {
    Node* node = addNode();
    int calls = 0;
    // Declared before it is assigned because the callback captures it by reference and needs its
    // final value only when it runs.
    Sequence* sequence = nullptr;
    sequence = Sequence::createWithTwoActions(CallFunc::create([&] {
                                                  if (++calls < 3) {
                                                      // The action is stopped and run again while its own
                                                      // step is still on the call stack, so the manager
                                                      // must neither free it here nor step it twice in
                                                      // this frame.
                                                      node->stopAllActions();
                                                      node->runAction(sequence);
                                                  }
                                              }),
                                              DelayTime::create(0.1f));
    node->runAction(sequence);
    frame();
    EXPECT_EQ(calls, 1);
    frames(2);
    // One call per frame: the first two restart the sequence, the third lets it go on. The delay
    // of 0.1 seconds is then still running and needs the six frames that follow.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(6);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, CallbackThatDropsTheLastReferenceToItsNode) {
    bool destroyed = false;
    // The holder is a second owner beside the scene, and the callback lets go of both.
    RefPtr<MortalNode> holder = MortalNode::create(&destroyed);
    scene->addChild(holder);
    MortalNode* node = holder.get();
    node->runAction(Sequence::createWithTwoActions(CallFunc::create([&] {
                                                       // The raw pointer is used before the holder is
                                                       // cleared. From then on only what the running step
                                                       // itself retains keeps the node alive, with a move
                                                       // still queued after this callback.
                                                       node->removeFromParent();
                                                       holder = nullptr;
                                                   }),
                                                   MoveBy::create(1.0f, Vec2(1.0f, 1.0f))));
    frame();
    EXPECT_TRUE(destroyed); // gone once the frame let go of it, without a use after free
}

TEST_F(ActionManagerTest, ActionRunFromACallbackStartsOnTheNextFrame) {
    Node* node = addNode();
    Node* other = addNode();
    // The move lasts two frames, so its first step covers half of the 10 units. A position of 0
    // after the first frame shows that the new action was not stepped in the frame that added it.
    node->runAction(CallFunc::create(
        [&] { other->runAction(MoveBy::create(2.0f / 60.0f, Vec2(10.0f, 0.0f))); }));
    frame();
    EXPECT_EQ(other->getPositionX(), 0.0f);
    frame();
    EXPECT_NEAR(other->getPositionX(), 5.0f, 1e-3f);
}

TEST_F(ActionManagerTest, PausedNodeKeepsItsActionsAndUpdatesWaiting) {
    Node* node = addNode();
    int ticks = 0;
    // An interval of zero means one tick per frame, so the ticks count the frames in which the
    // node was not paused.
    node->schedule([&](float) { ++ticks; }, 0.0f, "tick");
    node->runAction(MoveBy::create(0.5f, Vec2(30.0f, 0.0f)));
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 15.0f, 1e-3f);

    node->pause();
    // The pause lasts far longer than the quarter second left of the move. Time spent paused must
    // not be made up: after resuming, the other 15 units still take 15 frames.
    frames(100);
    EXPECT_NEAR(node->getPositionX(), 15.0f, 1e-3f);
    EXPECT_EQ(ticks, 15);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    node->resume();
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f);
    EXPECT_EQ(ticks, 30);
}

TEST_F(ActionManagerTest, NodeOutsideTheRunningSceneStartsPausedUntilItEnters) {
    Node* node = Node::create();
    // The node has no parent yet; its waiting action keeps it alive through the frames before it
    // is added.
    node->runAction(MoveBy::create(0.1f, Vec2(10.0f, 0.0f)));
    frames(10);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    scene->addChild(node);
    // Six frames are the whole 0.1 seconds, so none of the ten frames outside the scene counted
    // towards the move.
    frames(6);
    EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-3f);
}

// Lookup by tag gives null for an unknown tag as well as for an action already stopped.
TEST_F(ActionManagerTest, TagsCountsAndRefusals) {
    Node* node = addNode();
    Action* slow = node->runAction(DelayTime::create(10.0f));
    slow->setTag(7);
    Action* other = node->runAction(DelayTime::create(10.0f));
    other->setTag(8);
    EXPECT_EQ(node->getActionByTag(7), slow);
    EXPECT_EQ(node->getActionByTag(9), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);

    // A running action cannot be run a second time.
    addNode()->runAction(slow);
    EXPECT_EQ(actions().getNumberOfRunningActions(), 2u);

    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(slow->getTarget(), nullptr); // stopped, not just dropped
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAction(other);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // Once stopped it may run again.
    node->runAction(other);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionManagerTest, ActionManagerRunsBeforeEveryOtherUpdate) {
    Node* node = addNode();
    float seenX = -1.0f;
    // Lower priorities run earlier, so even an update at -1000 has to find the actions of this
    // frame already applied. The address of the local serves as the key of the entry.
    director().getScheduler()->scheduleUpdate(&seenX, -1000, false,
                                              [&](float) { seenX = node->getPositionX(); });
    // A move of no duration arrives in its first step, so one frame is enough; the start value of
    // -1 tells a callback that never ran from one that ran too early and saw 0.
    node->runAction(MoveTo::create(0.0f, Vec2(3.0f, 0.0f)));
    frame();
    EXPECT_EQ(seenX, 3.0f);
    // The entry refers to locals of this test and must be gone before they are.
    director().getScheduler()->unscheduleUpdate(&seenX);
}
