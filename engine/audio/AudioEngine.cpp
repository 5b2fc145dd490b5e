// AudioEngine: name resolution and music state in front of Platform::audio().
#include "engine/audio/AudioEngine.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Platform.h"

namespace engine {

// The instance is built on the first call, and every caller shares its music state and effect
// counter.
AudioEngine& AudioEngine::getInstance() {
    static AudioEngine instance;
    return instance;
}

std::string AudioEngine::resolve(const std::string& path) {
    std::string fullPath = FileUtils::getInstance().fullPathForFilename(path);
    // insert runs only when the lookup came back empty, and its second is true only for a name not
    // yet in the set, which limits the warning to one per name until reset.
    if (fullPath.empty() && _missingReported.insert(path).second) {
        logWarning("audio",
                   "sound file %s not found under the resource root %s; it stays silent (put the "
                   "file back into sounds/ to hear it)",
                   path.c_str(), FileUtils::getInstance().getResourceRoot().c_str());
    }
    return fullPath;
}

void AudioEngine::preloadEffect(const std::string& path) {
    const std::string fullPath = resolve(path);
    if (!fullPath.empty())
        Platform::audio().preloadEffect(fullPath);
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                 float gain) {
    const std::string fullPath = resolve(path);
    if (fullPath.empty())
        return 0;
    if (loop && !_loopWarningLogged) {
        logWarning("audio", "looping effects are not supported; %s plays once", path.c_str());
        _loopWarningLogged = true;
    }
    Platform::audio().playEffect(fullPath, pitch, pan, gain);
    // The id is a local counter that the device never receives. Unsigned overflow wraps to 0,
    // which callers read as failure, so the count skips to 1.
    if (++_lastEffectId == 0)
        _lastEffectId = 1; // 0 means "nothing played"
    return _lastEffectId;
}

void AudioEngine::preloadBackgroundMusic(const std::string& path) {
    const std::string fullPath = resolve(path);
    if (!fullPath.empty())
        Platform::audio().preloadMusic(fullPath);
}

// A missing file returns before anything changes, so music already playing goes on and its state
// stays as it was.
void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    const std::string fullPath = resolve(path);
    if (fullPath.empty())
        return;
    Platform::audio().playMusic(fullPath, loop);
    _musicState = MusicState::Playing;
}

// Acts only while playing, so a second pause, or one after a stop, never reaches the device.
void AudioEngine::pauseBackgroundMusic() {
    if (_musicState != MusicState::Playing)
        return;
    Platform::audio().pauseMusic();
    _musicState = MusicState::Paused;
}

// Only paused music resumes; after a stop the track has to be started with playBackgroundMusic.
void AudioEngine::resumeBackgroundMusic() {
    if (_musicState != MusicState::Paused)
        return;
    Platform::audio().resumeMusic();
    _musicState = MusicState::Playing;
}

void AudioEngine::stopBackgroundMusic() {
    if (_musicState == MusicState::Stopped)
        return;
    Platform::audio().stopMusic();
    _musicState = MusicState::Stopped;
}

// Clears this object's fields and sends the device nothing. Afterwards pause, resume and stop
// return early until music is played again.
void AudioEngine::reset() {
    _musicState = MusicState::Stopped;
    _lastEffectId = 0;
    _loopWarningLogged = false;
    _missingReported.clear();
}

} // namespace engine
