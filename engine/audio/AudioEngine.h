// The engine's audio player over the backend's AudioDevice: one-shot sound effects and one
// background-music channel. Names are resolved through FileUtils search paths; a name that
// is not found is logged and plays nothing.
#pragma once

#include <string>
#include <unordered_set>

namespace engine {

class AudioEngine {
public:
    static AudioEngine& getInstance();

    void preloadEffect(const std::string& path);
    // Plays the effect once with pitch (1.0 unchanged), pan (−1 left … 1 right) and gain
    // (0 … 1). Returns an id for the started effect, or 0 when nothing was played. Effects
    // do not loop: the device plays one-shot effects only, so loop = true is logged once
    // and played once.
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f,
                        float pan = 0.0f, float gain = 1.0f);

    void preloadBackgroundMusic(const std::string& path);
    // Starts the track from its beginning.
    void playBackgroundMusic(const std::string& path, bool loop = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // Stops the music; the decoded track stays loaded.
    void stopBackgroundMusic();
    // True from playBackgroundMusic until a pause or stop (a resume makes it true again).
    bool isBackgroundMusicPlaying() const { return _musicState == MusicState::Playing; }

    // Forgets the music state, the effect ids and the missing files already reported (tests).
    void reset();

private:
    enum class MusicState { Stopped, Playing, Paused };

    // The full path of a sound; empty (and, the first time for that name, one warning line)
    // when no search path holds it: the sound stays silent and the game goes on.
    std::string resolve(const std::string& path);

    MusicState _musicState = MusicState::Stopped;
    unsigned _lastEffectId = 0;
    bool _loopWarningLogged = false;
    std::unordered_set<std::string> _missingReported;
};

} // namespace engine
