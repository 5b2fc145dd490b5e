// The sound output a backend provides: effects played once on their own channels, and one
// looping music channel. Paths are full paths resolved through FileUtils.
#pragma once

#include <string>

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void preloadEffect(const std::string& fullPath) = 0;
    // pitch 1.0 is unchanged, pan −1 (left) … 1 (right), gain 0 … 1.
    virtual void playEffect(const std::string& fullPath, float pitch, float pan, float gain) = 0;
    virtual void preloadMusic(const std::string& fullPath) = 0;
    // Starts the track from its beginning; loop repeats it without end.
    virtual void playMusic(const std::string& fullPath, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // Stops the music; the decoded track stays loaded for the next playMusic.
    virtual void stopMusic() = 0;
};

} // namespace engine
