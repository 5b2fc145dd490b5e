// Every input the player gives the game (a script's, the replay's, the bot's) goes through
// give(): to the runner (or, for a switch of the service fakes, to them), and into the record
// when --record asks for one.
#include "app/headless/InputRecord.h"
#include "app/headless/ScriptPlayer.h"
#include "testing/GameRunner.h"

namespace pellora::headless {

using engine::Vec2;

// Serves the kinds that need no more than a position and a touch id. Key and Service inputs have
// to use the other form, as their key and switch would keep their default values here.
void ScriptPlayer::give(RecordedInput::Kind kind, const Vec2& at, int touchId) {
    RecordedInput input;
    input.kind = kind;
    input.x = at.x;
    input.y = at.y;
    input.touchId = touchId;
    give(input);
}

void ScriptPlayer::give(const RecordedInput& input) {
    using Kind = RecordedInput::Kind;
    // An input carries the number of frames already run, so it belongs to the frame that comes
    // next. One given after 120 frames is recorded at 120, and feedReplay() gives it again once
    // 120 frames have run.
    const auto frame = static_cast<uint64_t>(_framesRun);
    const Kind kind = input.kind;
    const Vec2 at(input.x, input.y);
    const int touchId = input.touchId;
    // Each case writes the record, if there is one, before it passes the input on. A new kind
    // needs both halves, or a replay would miss it.
    switch (kind) {
    case Kind::TouchBegan:
        if (_record) {
            _record->touch(frame, "began", touchId, at);
        }
        _runner->touchBegan(at, touchId);
        break;
    case Kind::TouchMoved:
        if (_record) {
            _record->touch(frame, "moved", touchId, at);
        }
        _runner->touchMoved(at, touchId);
        break;
    case Kind::TouchEnded:
        if (_record) {
            _record->touch(frame, "ended", touchId, at);
        }
        _runner->touchEnded(at, touchId);
        break;
    case Kind::TouchCancelled:
        if (_record) {
            _record->touch(frame, "cancelled", touchId, at);
        }
        _runner->touchCancelled(at, touchId);
        break;
    case Kind::Hover:
        if (_record) {
            _record->hover(frame, at);
        }
        _runner->hover(at);
        break;
    case Kind::Stick:
        if (_record) {
            _record->stick(frame, at);
        }
        _runner->stick(at);
        break;
    case Kind::Key:
        if (_record) {
            _record->key(frame, input.key);
        }
        giveKeyPress(*_runner, input.key);
        break;
    case Kind::Background:
    case Kind::Foreground:
        if (_record) {
            // One record call serves both directions; its flag is true for entering the
            // background.
            _record->background(frame, kind == Kind::Background);
        }
        if (kind == Kind::Background) {
            _runner->enterBackground();
        } else {
            _runner->enterForeground();
        }
        break;
    case Kind::Service:
        if (_record) {
            // Switches are recorded like touches, so that a replay sets the fakes at the same
            // frames as the recorded run did.
            _record->service(frame, input.service);
        }
        setService(input.service);
        break;
    }
}

// Call it after the last input and frame, since the end frame is taken from _framesRun as it
// stands now.
bool ScriptPlayer::finishRecord(std::string& error) {
    if (!_record) {
        return true;
    }
    // This is where replay() stops: it runs up to the end frame and then feeds the inputs given at
    // that frame, which no further frame followed.
    _record->end(static_cast<uint64_t>(_framesRun));
    return _record->save(_options.recordPath, error);
}

} // namespace pellora::headless
