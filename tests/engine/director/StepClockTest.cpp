// The step clock of a window or a page: real time makes whole steps of the interval due, the part
// of a step left over waits for the next display frame, a stall runs a few steps and then slows the
// game, and time with the frame loop stopped is not owed. Game time is the steps run, nothing else.
#include "engine/director/StepClock.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::StepClock;

constexpr double kStep = 1.0 / 60.0;

// The steps made due at each of the real times (seconds).
std::vector<int> stepsAt(StepClock& clock, const std::vector<double>& times) {
    std::vector<int> steps;
    for (double t : times) {
        steps.push_back(clock.stepsDue(t, kStep));
    }
    return steps;
}

TEST(StepClock, RealTimeMakesWholeStepsDue) {
    struct Case {
        const char* what;
        std::vector<double> times;
        std::vector<int> steps;
    };
    const std::vector<Case> cases = {
        {"the first frame runs one step at once", {5.0}, {1}},
        {"60 frames a second: one each", {0, 1 * kStep, 2 * kStep, 3 * kStep}, {1, 1, 1, 1}},
        {"30 frames a second: two each", {0, 2 * kStep, 4 * kStep}, {1, 2, 2}},
        {"144 frames a second: the part of a step waits",
         {0, 1 / 144.0, 2 / 144.0, 3 / 144.0, 4 / 144.0, 5 / 144.0},
         {1, 0, 0, 1, 0, 1}},
        {"a stall of a second runs four steps and drops the rest",
         {0, 1.0, 1.0 + kStep},
         {1, StepClock::kMostStepsPerFrame, 1}},
        {"a clock that goes back owes nothing", {1.0, 0.5, 0.5 + kStep}, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        StepClock clock;
        EXPECT_EQ(stepsAt(clock, c.times), c.steps) << c.what;
    }
}

TEST(StepClock, TimeWithTheLoopStoppedIsNotOwed) {
    StepClock clock;
    EXPECT_EQ(clock.stepsDue(0.0, kStep), 1);
    clock.restartAt(100.0); // back from the background
    EXPECT_EQ(clock.stepsDue(100.0, kStep), 0);
    EXPECT_NEAR(clock.secondsToNextStep(100.0 + kStep / 4, kStep), kStep * 3 / 4, 1e-3);
    EXPECT_EQ(clock.stepsDue(100.0 + kStep, kStep), 1);
}

TEST(StepClock, GameTimeIsTheStepsRun) {
    StepClock clock;
    const int64_t wallStart = clock.wallMilliseconds();
    clock.stepsDue(0.0, kStep);
    clock.stepsDue(10.0, kStep); // real time alone moves no game time
    EXPECT_EQ(clock.monotonicMicroseconds(), 0);
    for (int i = 0; i < 60; ++i) {
        clock.advance(kStep);
    }
    EXPECT_NEAR(static_cast<double>(clock.monotonicMicroseconds()), 1e6, 60.0);
    EXPECT_NEAR(static_cast<double>(clock.wallMilliseconds() - wallStart), 1000.0, 1.0);
}

} // namespace
