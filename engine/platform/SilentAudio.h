// The audio device of runs without sound output: every call is accepted and plays nothing.
#pragma once

#include "engine/platform/AudioDevice.h"

namespace engine {

class SilentAudio : public AudioDevice {
public:
    void preloadEffect(const std::string&) override {}
    void playEffect(const std::string&, float, float, float) override {}
    void preloadMusic(const std::string&) override {}
    void playMusic(const std::string&, bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void stopMusic() override {}
};

} // namespace engine
