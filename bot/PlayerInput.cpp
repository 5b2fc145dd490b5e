/*
 * Forwards touches and frame steps unchanged to the headless runner; step always reports true, so
 * a frame limit has to come from the caller's loop.
 */
#include "bot/PlayerInput.h"

#include "platform/headless/HeadlessRunner.h"

namespace pellora::bot {

void RunnerInput::touchBegan(const engine::Vec2& point) {
    _runner.touchBegan(point);
}

void RunnerInput::touchMoved(const engine::Vec2& point) {
    _runner.touchMoved(point);
}

void RunnerInput::touchEnded(const engine::Vec2& point) {
    _runner.touchEnded(point);
}

bool RunnerInput::step() {
    _runner.step();
    return true;
}

uint64_t RunnerInput::frame() const {
    return _runner.frame();
}

} // namespace pellora::bot
