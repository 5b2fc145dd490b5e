// The record of the running launch.
#include "app/replay/RunRecorder.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/StepLoop.h"
#include "engine/files/FileUtils.h"
#include "engine/files/SettingsStore.h"
#include "engine/platform/AtomicFileWriter.h"
#include "plugins/local/Toast.h"

#include <fstream>
#include <iterator>

namespace {

const char* const kTag = "replay";
// A settings file larger than this is no game's progress: it is not kept for the replays.
constexpr std::streamoff kLargestSettings = 4 << 20; // bytes

std::vector<uint8_t> readSettingsFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // Opening at the end makes tellg() the file's size: 4194304 bytes are still read, one more is
    // not. A file that cannot be opened gives the same empty result, which saveReplay takes as no
    // settings to write.
    if (!in || in.tellg() > kLargestSettings) {
        return {};
    }
    // The position is still at the end from the size check; without this the read would find no
    // bytes.
    in.seekg(0);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
}

} // namespace

RunRecorder::RunRecorder(const engine::StepLoop& steps, const engine::Size& frame, uint32_t seed)
    : _steps(steps), _record("launch", seed, 0, frame, kLimitBytes),
      _launchSettings(readSettingsFile(engine::FileUtils::getInstance().getWritablePath() +
                                       engine::SettingsStore::kFileName)) {
    // The observer holds a bare pointer to this recorder, so the destructor has to take it out
    // before the object is gone.
    engine::Director::getInstance().getInputQueue()->setPushObserver(
        [this](const engine::InputQueue::Entry& input) { recordInput(input); });
}

RunRecorder::~RunRecorder() {
    engine::Director::getInstance().getInputQueue()->setPushObserver(nullptr);
}

void RunRecorder::background(bool inBackground) {
    _record.background(_steps.stepsRun(), inBackground);
}

void RunRecorder::recordInput(const engine::InputQueue::Entry& input) {
    using Kind = engine::InputQueue::Kind;
    using pellora::headless::KeyPress;
    // Inputs carry the count of steps already run: one that arrives after 120 steps is noted at
    // 120, ahead of the next step.
    const uint64_t step = _steps.stepsRun();
    switch (input.kind) {
    case Kind::TouchBegan:
        _record.touch(step, "began", input.touchId, input.point);
        break;
    case Kind::TouchMoved:
        _record.touch(step, "moved", input.touchId, input.point);
        break;
    case Kind::TouchEnded:
        _record.touch(step, "ended", input.touchId, input.point);
        break;
    case Kind::TouchCancelled:
        _record.touch(step, "cancelled", input.touchId, input.point);
        break;
    case Kind::Hover:
        _record.hover(step, input.point);
        break;
    case Kind::Stick:
        _record.stick(step, input.point);
        break;
    case Kind::KeyPressed:
    case Kind::KeyReleased: {
        // Both halves as the backend gave them, so the replay presses and lets go at the same
        // steps; a key the record has no word for is none the game takes.
        const KeyPress key{input.key, input.kind == Kind::KeyPressed ? KeyPress::Phase::Down
                                                                     : KeyPress::Phase::Up};
        // Looked up as a Tap whatever the real phase, so the key alone decides and its press and
        // release are either both kept or both dropped.
        if (!pellora::headless::keyPressWords({input.key, KeyPress::Phase::Tap}).empty()) {
            _record.key(step, key);
        }
        break;
    }
    }
}

// The current step is passed as the end because the last input may lie well before it. Saving
// leaves the recorder as it was, so a later save can cover more of the run.
bool RunRecorder::save(const std::string& path, std::string& error) const {
    return _record.saveEndingAt(_steps.stepsRun(), path, error);
}

std::string RunRecorder::replayName(std::time_t utcNow) {
    std::tm utc{};
    gmtime_r(&utcNow, &utc);
    char name[64];
    // The name takes 24 characters and its terminator, well within the buffer; gmtime_r gives the
    // UTC that the closing Z states.
    std::strftime(name, sizeof name, "pellora-%Y%m%dT%H%M%SZ", &utc);
    return name;
}

std::string RunRecorder::saveReplay(const std::string& folder, std::time_t utcNow,
                                    const std::string& shownPlace) const {
    // The folder is put in front unchanged, so an empty one, as the web page passes, gives a path
    // relative to the working folder.
    const std::string stem = folder + replayName(utcNow);
    const std::string path = stem + ".record";
    std::string error;
    // The settings go first: if they fail, error is no longer empty, the check below skips save(),
    // and no record is written without the progress it started from.
    if (!_launchSettings.empty() &&
        !engine::AtomicFileWriter::writeOutput(stem + ".settings.plist", _launchSettings, error)) {
        error = "its settings: " + error;
    }
    if (error.empty() && !save(path, error)) {
        engine::logError(kTag, "the replay could not be saved: %s", error.c_str());
        plugins::Toast::show("The replay could not be saved: " + error);
        return "";
    }
    engine::logInfo(kTag, "replay saved to %s (step %llu)", path.c_str(),
                    static_cast<unsigned long long>(_steps.stepsRun()));
    plugins::Toast::show("Replay saved " + shownPlace);
    return path;
}
