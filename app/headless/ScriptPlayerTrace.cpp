// The trace of a run: one line per frame with the game state's hash (--trace), and the check
// of each frame against an expected trace (--expect-trace), which stops at the first that parts.
#include "app/headless/ScriptPlayer.h"

#include <ostream>

namespace pellora::headless {

void ScriptPlayer::traceFrame() {
    if (!_options.trace && !_options.expectedTrace) {
        return;
    }
    const std::string state = gameStateText();
    if (_options.trace) {
        *_options.trace << formatTraceLine(_framesRun, state);
    }
    if (_options.expectedTrace) {
        const auto& frames = _options.expectedTrace->frames;
        const auto expected = frames.find(_framesRun);
        if (expected == frames.end()) {
            differ(_framesRun, "(the trace has no frame " + std::to_string(_framesRun) + ")",
                   state);
        } else if (expected->second.hash != stateHash(state)) {
            differ(_framesRun, expected->second.state, state);
        }
    }
}

void ScriptPlayer::differ(long frame, const std::string& expected, const std::string& actual) {
    _differingFrame = frame;
    _expectedState = expected;
    _differingState = actual;
}

} // namespace pellora::headless
