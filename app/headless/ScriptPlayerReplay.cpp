// A replay: the record's inputs fed at their frames, up to the frame the recorded run stopped
// at; with an expected trace, a replay that ends first differs at the trace's next frame.
#include "app/headless/ScriptPlayer.h"

namespace pellora::headless {

using engine::Vec2;

void ScriptPlayer::feedReplay() {
    if (!_options.replay) {
        return;
    }
    const std::vector<RecordedInput>& inputs = _options.replay->inputs;
    for (; _replayNext < inputs.size() && inputs[_replayNext].frame <= _framesRun; ++_replayNext) {
        const RecordedInput& input = inputs[_replayNext];
        give(input);
    }
}

void ScriptPlayer::replay(std::ostream& out) {
    const long end = _options.replay->endFrame;
    if (end > _framesRun) {
        step(end - _framesRun);
    }
    feedReplay(); // inputs at the end frame itself, as the recorded run gave them
    // A replay that ran to its end and stopped for nothing else must have met all of the trace.
    if (_options.expectedTrace && !_stopped) {
        const auto& frames = _options.expectedTrace->frames;
        const auto beyond = frames.upper_bound(_framesRun);
        if (beyond != frames.end()) {
            differ(beyond->first, beyond->second.state,
                   "(the replay ended at frame " + std::to_string(_framesRun) + ")");
        }
    }
    checkEnded(out);
}

} // namespace pellora::headless
