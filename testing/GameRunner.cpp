#include "testing/GameRunner.h"

#include "engine/director/Director.h"
#include "testing/GameProcessState.h"

namespace pellora::testing {

GameRunner::GameRunner(const platform_headless::HeadlessOptions& options)
    : HeadlessRunner(options) {
    resetGameProcessState();
}

// The scenes go first, so that what they hold lets go while the game's services still exist;
// the headless runner then resets the engine.
GameRunner::~GameRunner() {
    engine::Director::getInstance().reset();
    resetGameProcessState();
}

} // namespace pellora::testing
