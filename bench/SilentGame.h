// The game as the frame benchmarks run it: a game runner with the real layouts and art, the
// recording service fakes, the launch's context and the sound off. The draw list is built every
// frame all the same; only the runner's test copy of it is left out.
#pragma once

#include "Classes/shell/Context.h"
#include "engine/base/RefPtr.h"
#include "plugins/testing/RecordingPlugins.h"
#include "testing/GameRunner.h"

namespace pellora_bench {

class SilentGame {
public:
    SilentGame();

    pellora::testing::GameRunner& runner() { return _runner; }
    // Runs one frame and returns how long it took on the wall clock, in seconds.
    double timedStep();

private:
    pellora::testing::GameRunner _runner;
    plugins::RecordingPlugins _fakes;
    engine::RefPtr<pellora::Context> _context;
};

} // namespace pellora_bench
