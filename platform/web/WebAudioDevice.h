// Sound in the browser: WebAudio plays the game's MP3s, each decoded once; effects with their
// gain, pan and pitch, and one music track that may loop. Browsers start the audio context
// suspended: the page resumes it at the first pointer or key event.
#pragma once

#include "engine/platform/AudioDevice.h"

namespace platform_web {

class WebAudioDevice : public engine::AudioDevice {
public:
    void preloadEffect(const std::string& fullPath) override;
    void playEffect(const std::string& fullPath, float pitch, float pan, float gain) override;
    void preloadMusic(const std::string& fullPath) override;
    void playMusic(const std::string& fullPath, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
};

} // namespace platform_web
