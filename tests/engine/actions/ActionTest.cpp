// Interval and instant actions on a running node, stepped in 1/60 s frames: progress and
// easing values, sequence and endless-repeat boundaries, custom interval actions, clones.
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/LookActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/RefPtr.h"
#include "tests/engine/EventLoopFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Records what the action manager does with it: the progress of every update, and where the
// node was when it started; stop puts the node back (the shape of a shaking action).
class ProbeAction : public ActionInterval {
public:
    static ProbeAction* create(float seconds) {
        return engine::autoreleased(new ProbeAction(),
                                    [&](ProbeAction& probe) { probe.initWithDuration(seconds); });
    }
    ProbeAction* clone() const override { return create(_duration); }

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        startPositions.push_back(target->getPosition());
    }
    void update(float t) override {
        progress.push_back(t);
        _target->setPosition(startPositions.back() + Vec2(100.0f, 0.0f));
    }
    void stop() override {
        _target->setPosition(startPositions.back());
        ++stops;
        ActionInterval::stop();
    }

    std::vector<float> progress;
    std::vector<Vec2> startPositions;
    int stops = 0;
};

class ActionTest : public engine_test::EventLoopFixture {};

} // namespace

TEST_F(ActionTest, EaseCurvesAtChosenPoints) {
    // Probed through update(t) on a MoveBy of one point, so the x position is the eased t.
    struct Case {
        const char* what;
        float rate_or_period;
        bool elastic;
        float t;
        float expected;
    };
    const float p = 0.3f;
    const Case cases[] = {
        {"ease-out 2 at 0", 2.0f, false, 0.0f, 0.0f},
        {"ease-out 2 at 0.1", 2.0f, false, 0.1f, std::sqrt(0.1f)},
        {"ease-out 2 at 0.25", 2.0f, false, 0.25f, 0.5f},
        {"ease-out 3 at 0.125", 3.0f, false, 0.125f, 0.5f},
        {"ease-out 2 at 1", 2.0f, false, 1.0f, 1.0f},
        // The elastic curve starts exactly at 0 and ends exactly at 1 ...
        {"elastic at 0", p, true, 0.0f, 0.0f},
        {"elastic at 1", p, true, 1.0f, 1.0f},
        // ... overshoots early: 2^-1 sin(0.025 * 2 pi / 0.3) + 1 = 1.25 at t = 0.1 ...
        {"elastic at 0.1", p, true, 0.1f, 1.25f},
        // ... and settles: 2^-5 sin(5 pi / 6) + 1 at t = 0.5 ...
        {"elastic at 0.5", p, true, 0.5f, 1.015625f},
        // ... and with a period of 1 it crosses 1 at t = 0.25.
        {"elastic period 1 at 0.25", 1.0f, true, 0.25f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = Node::create();
        MoveBy* move = MoveBy::create(1.0f, Vec2(1.0f, 0.0f));
        ActionInterval* eased =
            c.elastic ? static_cast<ActionInterval*>(EaseElasticOut::create(move, c.rate_or_period))
                      : static_cast<ActionInterval*>(EaseOut::create(move, c.rate_or_period));
        eased->startWithTarget(node);
        eased->update(c.t);
        EXPECT_NEAR(node->getPositionX(), c.expected, 1e-5f);
        eased->stop();
    }
}

TEST_F(ActionTest, IntervalActionsReachTheirEndOnTheFrameTheirDurationElapses) {
    Node* node = addNode();
    node->setPosition(10.0f, 20.0f);
    node->runAction(MoveTo::create(0.5f, Vec2(70.0f, 80.0f)));

    frames(15); // the first frame after the start already counts
    EXPECT_NEAR(node->getPositionX(), 40.0f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 50.0f, 1e-3f);
    frames(14);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frame(); // 30 frames of 1/60 s: exactly at the end, and done
    EXPECT_EQ(node->getPosition(), Vec2(70.0f, 80.0f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, EachActionAtItsHalfwayPointAndEnd) {
    Node* node = addNode();
    node->setPosition(0.0f, 0.0f);
    node->setOpacity(200);
    node->setScale(1.0f);
    node->setRotation(10.0f);
    node->runAction(ScaleTo::create(0.2f, 2.0f, 3.0f));
    node->runAction(RotateBy::create(0.2f, 90.0f));
    node->runAction(FadeTo::create(0.2f, 100));
    node->runAction(JumpTo::create(0.2f, Vec2(60.0f, 0.0f), 30.0f, 1));

    frames(6);
    EXPECT_NEAR(node->getScaleX(), 1.5f, 1e-4f);
    EXPECT_NEAR(node->getScaleY(), 2.0f, 1e-4f);
    EXPECT_NEAR(node->getRotation(), 55.0f, 1e-3f);
    EXPECT_EQ(node->getOpacity(), 150);
    // Halfway through the one jump: halfway along and at the top of the arc.
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 30.0f, 1e-3f);

    frames(6);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 3.0f);
    EXPECT_FLOAT_EQ(node->getRotation(), 100.0f);
    EXPECT_EQ(node->getOpacity(), 100);
    EXPECT_EQ(node->getPosition(), Vec2(60.0f, 0.0f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, TwoMovesAtOnceAddUp) {
    Node* node = addNode();
    node->runAction(MoveBy::create(0.5f, Vec2(30.0f, 0.0f)));
    node->runAction(MoveBy::create(0.5f, Vec2(0.0f, 60.0f)));
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 60.0f, 1e-3f);
}

TEST_F(ActionTest, ZeroDurationCompletesOnItsFirstStep) {
    Node* node = addNode();
    node->runAction(MoveTo::create(0.0f, Vec2(5.0f, 6.0f)));
    EXPECT_EQ(node->getPosition(), Vec2(0.0f, 0.0f)); // not before the next frame
    frame();
    EXPECT_EQ(node->getPosition(), Vec2(5.0f, 6.0f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequenceCrossesBoundariesOnTheExactFrame) {
    Node* node = addNode();
    std::vector<int> calledAt;
    int frameNumber = 0;
    node->runAction(Sequence::create({DelayTime::create(0.1f),
                                      CallFunc::create([&] { calledAt.push_back(frameNumber); }),
                                      MoveBy::create(0.1f, Vec2(60.0f, 0.0f)),
                                      CallFunc::create([&] { calledAt.push_back(frameNumber); })}));
    for (frameNumber = 1; frameNumber <= 12; ++frameNumber) {
        frame();
        if (frameNumber == 9) { // 0.15 s: halfway through the move
            EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f);
        }
    }
    // 0.1 s is frame 6, 0.2 s is frame 12.
    EXPECT_EQ(calledAt, (std::vector<int>{6, 12}));
    EXPECT_FLOAT_EQ(node->getPositionX(), 60.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, LeftoverTimeOfOneActionFlowsIntoTheNextInTheSameStep) {
    Node* node = addNode();
    node->runAction(Sequence::createWithTwoActions(MoveBy::create(0.1f, Vec2(100.0f, 0.0f)),
                                                   MoveBy::create(0.1f, Vec2(0.0f, 100.0f))));
    frame(0.15f);
    EXPECT_NEAR(node->getPositionX(), 100.0f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 50.0f, 1e-3f);
    // One step far past the end runs everything to its end.
    frame(5.0f);
    EXPECT_EQ(node->getPosition(), Vec2(100.0f, 100.0f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequenceOfInstantActionsRunsThemAllOnTheFirstStep) {
    Node* node = addNode();
    std::string order;
    node->runAction(Sequence::create({CallFunc::create([&] { order += 'a'; }),
                                      CallFunc::create([&] { order += 'b'; }),
                                      CallFunc::create([&] { order += 'c'; })}));
    frame();
    EXPECT_EQ(order, "abc");
    frame();
    EXPECT_EQ(order, "abc");
}

TEST_F(ActionTest, RepeatForeverCarriesTheOvershootIntoTheNextCycle) {
    Node* node = addNode();
    int cycles = 0;
    node->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++cycles; })})));

    frames(60); // one second at 60 fps: exactly ten cycles, on frames 6, 12, ...
    EXPECT_EQ(cycles, 10);

    // Steps of 0.25 s do not line up with the cycle: 2, then 3 (0.5 s), 2, 3 ...
    cycles = 0;
    std::vector<int> perStep;
    for (int i = 0; i < 4; ++i) {
        const int before = cycles;
        frame(0.25f);
        perStep.push_back(cycles - before);
    }
    EXPECT_EQ(perStep, (std::vector<int>{2, 3, 2, 3}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, CustomIntervalActionGetsStartUpdateAndStopAndRestartsEachCycle) {
    Node* node = addNode();
    node->setPosition(5.0f, 5.0f);
    RefPtr<ProbeAction> probe = ProbeAction::create(0.05f); // three frames
    node->runAction(probe);
    frames(3);
    ASSERT_EQ(probe->progress.size(), 3u);
    EXPECT_NEAR(probe->progress[0], 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(probe->progress[1], 2.0f / 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(probe->progress[2], 1.0f);
    EXPECT_EQ(probe->stops, 1);
    EXPECT_EQ(node->getPosition(), Vec2(5.0f, 5.0f)); // stop put it back
    EXPECT_EQ(probe->getTarget(), nullptr);

    // Inside an endless repeat each cycle stops, then starts from where the node is now.
    RefPtr<ProbeAction> repeated = ProbeAction::create(0.05f);
    node->runAction(RepeatForever::create(repeated));
    frames(2);
    node->setPosition(50.0f, 50.0f); // moved by someone else mid-cycle
    frames(1);
    frames(1);
    EXPECT_EQ(repeated->stops, 1);
    ASSERT_EQ(repeated->startPositions.size(), 2u);
    EXPECT_EQ(repeated->startPositions[0], Vec2(5.0f, 5.0f));
    EXPECT_EQ(repeated->startPositions[1], Vec2(5.0f, 5.0f)); // the stop restored it first

    node->stopAllActions();
    EXPECT_EQ(repeated->stops, 2); // removing the repeat stops the running cycle
    EXPECT_EQ(node->getPosition(), Vec2(5.0f, 5.0f));
}

TEST_F(ActionTest, EasedSequenceThatSwingsBackDoesNotReplayFinishedActions) {
    Node* node = addNode();
    int calls = 0;
    auto* sequence = Sequence::create({MoveBy::create(0.45f, Vec2(10.0f, 0.0f)),
                                       CallFunc::create([&] { ++calls; }),
                                       MoveBy::create(0.55f, Vec2(10.0f, 0.0f))});
    node->runAction(EaseElasticOut::create(sequence));
    frames(60); // the elastic curve passes 0.45 several times on its way to 1
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(node->getPositionX(), 20.0f, 1e-3f);
}

TEST_F(ActionTest, CloneIsAFreshCopyThatRunsTheSame) {
    Node* first = addNode();
    Node* second = addNode();
    int calls = 0;
    auto* original =
        Sequence::create({EaseOut::create(MoveBy::create(0.1f, Vec2(0.0f, 40.0f)), 2.0f),
                          CallFunc::create([&] { ++calls; })});
    first->runAction(original);
    frames(3);
    second->runAction(original->clone()); // cloned mid-run: starts from the beginning
    frames(6);
    EXPECT_EQ(first->getPosition(), Vec2(0.0f, 40.0f));
    EXPECT_EQ(second->getPosition(), Vec2(0.0f, 40.0f));
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionTest, BadArgumentsAreRefused) {
    EXPECT_EQ(Sequence::create({}), nullptr);
    EXPECT_EQ(Sequence::create({DelayTime::create(1.0f), nullptr}), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(EaseOut::create(nullptr, 2.0f), nullptr);
    EXPECT_EQ(EaseElasticOut::create(nullptr), nullptr);
}
