/*
 * Turns each audio call into a Record on one list: the device calls fill in their arguments, and
 * record() stamps the frame and appends, so the list stays in call order for the queries to scan.
 */
#include "platform/headless/AudioRecorder.h"

#include "engine/director/Director.h"

namespace platform_headless {

// Overwrites the 0 that callers pass as the frame.
void AudioRecorder::record(Record entry) {
    entry.frame = engine::Director::getInstance().getTotalFrames();
    _records.push_back(std::move(entry));
}

void AudioRecorder::preloadEffect(const std::string& fullPath) {
    record({0, Call::PreloadEffect, fullPath});
}

void AudioRecorder::playEffect(const std::string& fullPath, float pitch, float pan, float gain) {
    record({0, Call::PlayEffect, fullPath, pitch, pan, gain});
}

void AudioRecorder::preloadMusic(const std::string& fullPath) {
    record({0, Call::PreloadMusic, fullPath});
}

void AudioRecorder::playMusic(const std::string& fullPath, bool loop) {
    Record entry{0, Call::PlayMusic, fullPath};
    entry.loop = loop;
    record(std::move(entry));
}

void AudioRecorder::pauseMusic() {
    record({0, Call::PauseMusic, {}});
}

void AudioRecorder::resumeMusic() {
    record({0, Call::ResumeMusic, {}});
}

void AudioRecorder::stopMusic() {
    record({0, Call::StopMusic, {}});
}

std::vector<AudioRecorder::Record> AudioRecorder::recordsOf(Call call) const {
    std::vector<Record> matching;
    for (const Record& entry : _records) {
        if (entry.call == call) {
            matching.push_back(entry);
        }
    }
    return matching;
}

int AudioRecorder::effectsPlayed(const std::string& fileName) const {
    int count = 0;
    for (const Record& entry : _records) {
        // The length test comes first because the subtraction would wrap around for a shorter
        // path. For "sfx/click.mp3" and "click.mp3" the comparison starts at 13 - 9 = 4. Any
        // suffix counts, so "doubleclick.mp3" matches too.
        if (entry.call == Call::PlayEffect && entry.path.size() >= fileName.size() &&
            entry.path.compare(entry.path.size() - fileName.size(), fileName.size(), fileName) ==
                0) {
            ++count;
        }
    }
    return count;
}

} // namespace platform_headless
