// An audio device that plays nothing and remembers every call, with the frame it came in,
// so tests and the bot can check what the game would have sounded.
#pragma once

#include "engine/platform/AudioDevice.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform_headless {

class AudioRecorder : public engine::AudioDevice {
public:
    enum class Call {
        PreloadEffect,
        PlayEffect,
        PreloadMusic,
        PlayMusic,
        PauseMusic,
        ResumeMusic,
        StopMusic
    };
    struct Record {
        // Frames completed when the call came (0 during the first frame).
        uint64_t frame;
        Call call;
        std::string path; // empty for the music controls
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
        bool loop = false;
    };

    void preloadEffect(const std::string& fullPath) override;
    void playEffect(const std::string& fullPath, float pitch, float pan, float gain) override;
    void preloadMusic(const std::string& fullPath) override;
    void playMusic(const std::string& fullPath, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;

    const std::vector<Record>& records() const { return _records; }
    // The records of one kind of call, in order.
    std::vector<Record> recordsOf(Call call) const;
    // How many effects were played whose path ends with the file name (as "click.mp3").
    int effectsPlayed(const std::string& fileName) const;
    void clear() { _records.clear(); }

private:
    void record(Record entry);

    std::vector<Record> _records;
};

} // namespace platform_headless
