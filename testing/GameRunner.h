// The game on the headless runner: everything HeadlessRunner offers (manual clock, frames,
// input at design points, recorded audio, scene dump), and on top every process-wide object of
// the game (testing/GameProcessState.cpp lists them: the current game scene, the dialog manager,
// the audio service, the service facades and plug-ins, the configuration, the stopwatches, the
// board's shared tables) fresh when it starts and reset again when it ends, so that runs in one
// process never see each other's state.
//
//     pellora::testing::GameRunner runner;         // or runner(options)
//     engine::Director::getInstance().runWithScene(scene);
//     runner.step();                               // one frame of 1/60 s
//     runner.tap({160, 240});
//
// As with HeadlessRunner, one exists at a time. Tests, the board lab and the benchmarks use
// this in place of resetting singletons by hand.
#pragma once

#include "platform/headless/HeadlessRunner.h"

namespace pellora::testing {

class GameRunner final : public platform_headless::HeadlessRunner {
public:
    explicit GameRunner(const platform_headless::HeadlessOptions& options = {});
    ~GameRunner();
};

} // namespace pellora::testing
