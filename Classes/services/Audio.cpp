// Audio over engine::AudioEngine, with its per-frame step on the director's scheduler.
#include "Classes/services/Audio.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/files/SettingsStore.h"
#include "engine/scheduler/Scheduler.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace pellora {

namespace {

// Queues sound effects and plays them from a scheduled step, and starts, stops and remembers the
// music track. playSound only adds an id to the queue; update later takes one out, finds its file
// and passes it to the audio engine. Music calls reach the engine directly. Both switches are read
// from the settings store once in init, then kept in memory and written back on each change.
const char* const kMusicEnableKey = "music-enable";
const char* const kSoundEnableKey = "sound-enable";

// A static string, so the lookups can return a reference that stays valid after the call.
const std::string& emptyName() {
    static const std::string empty;
    return empty;
}

// Table lookup by the id's integer value; empty for ids outside the table.
template <size_t N>
const std::string& nameAt(const std::array<std::string, N>& names, int32_t index) {
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    // With nine names, index 8 gives the last one and 9 gives the empty text.
    return index >= 0 && static_cast<size_t>(index) < N ? names[static_cast<size_t>(index)]
                                                        : emptyName();
}

// The full path of the file, or empty when the name is empty or no such file is found.
std::string existingFile(const std::string& name) {
    return name.empty() ? std::string()
                        : engine::FileUtils::getInstance().fullPathForFilename(name);
}

Audio* s_instance = nullptr;
std::mutex s_instanceMutex;

} // namespace

Audio* Audio::getInstance() {
    // The lock is held through init and is not recursive, so nothing called from init may call
    // getInstance again.
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    if (!s_instance) {
        s_instance = new Audio();
        s_instance->init();
    }
    return s_instance;
}

void Audio::destroyInstance() {
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    if (s_instance) {
        // The pointer is cleared before the release, so s_instance never refers to an object that
        // may already be gone.
        std::exchange(s_instance, nullptr)->release();
    }
}

Audio::~Audio() {
    // The scheduled step captures this as a raw pointer; left scheduled, it would call into a
    // destroyed object.
    engine::Director::getInstance().getScheduler()->unscheduleUpdate(this);
}

void Audio::init() {
    auto& store = engine::SettingsStore::getInstance();
    _musicEnabled = store.getBoolForKey(kMusicEnableKey, true);
    _soundEnabled = store.getBoolForKey(kSoundEnableKey, true);
    _currentMusic = MusicId::None;
    engine::Director::getInstance().getScheduler()->scheduleUpdate(
        this, kUpdatePriority, false, [this](float dt) { update(dt); });
}

const std::string& Audio::getFilePathForSoundId(SoundId id) {
    static const std::array<std::string, 9> names = {
        "clear.mp3", "collision-group.mp3", "new-item.mp3",      "shoot.mp3", "lose.mp3",
        "shake.mp3", "hit-bound.mp3",       "collision-one.mp3", "click.mp3"};
    return nameAt(names, static_cast<int32_t>(id));
}

const std::string& Audio::getFilePathForMusicId(MusicId id) {
    static const std::array<std::string, 2> names = {"", "background.mp3"};
    return nameAt(names, static_cast<int32_t>(id));
}

void Audio::playSound(SoundId id) {
    if (_muted) {
        return;
    }
    // Shoot, CollisionOne, Shoot requested before the next step leave two entries, which take two
    // steps to play. Once an id has been taken out, it can be queued again.
    if (std::find(_pendingSounds.begin(), _pendingSounds.end(), id) == _pendingSounds.end()) {
        _pendingSounds.push_back(id);
    }
}

void Audio::playSoundWhenOn(SoundId id) {
    if (_soundEnabled) {
        playSound(id);
    }
}

void Audio::update(float /*dt*/) {
    if (_pendingSounds.empty()) {
        return;
    }
    const SoundId id = _pendingSounds.front();
    // Removed before the switch is checked, so effects queued while sound is off drain away
    // instead of bursting out when it is turned on.
    _pendingSounds.erase(_pendingSounds.begin());
    if (!_soundEnabled) {
        return;
    }
    const std::string path = existingFile(getFilePathForSoundId(id));
    if (!path.empty()) {
        engine::AudioEngine::getInstance().playEffect(path, false, 1.0f, 0.0f, 1.0f);
    }
}

void Audio::playMusic(MusicId id) {
    if (_musicEnabled && id != MusicId::None) {
        const std::string path = existingFile(getFilePathForMusicId(id));
        if (!path.empty()) {
            engine::AudioEngine::getInstance().playBackgroundMusic(path, true);
        }
    }
    // Set even when music is off or the file is not found. Passing None changes only this record;
    // a track already playing is not stopped here, unlike in stopMusic.
    _currentMusic = id;
}

void Audio::replayMusic() {
    playMusic(_currentMusic);
}

void Audio::stopMusic() {
    engine::AudioEngine::getInstance().stopBackgroundMusic();
    _currentMusic = MusicId::None;
}

void Audio::pauseMusic() {
    engine::AudioEngine::getInstance().pauseBackgroundMusic();
}

void Audio::resumeMusic() {
    if (_musicEnabled) {
        engine::AudioEngine::getInstance().resumeBackgroundMusic();
    }
}

void Audio::setMusicEnable(bool enable) {
    // Must be set before replayMusic, because playMusic checks it and would otherwise start
    // nothing.
    _musicEnabled = enable;
    auto& store = engine::SettingsStore::getInstance();
    store.setBoolForKey(kMusicEnableKey, enable);
    store.flush();
    if (enable) {
        replayMusic();
    } else {
        // Calls the engine rather than stopMusic, which would reset _currentMusic to None and
        // leave nothing to restart later.
        engine::AudioEngine::getInstance().stopBackgroundMusic();
    }
}

void Audio::setSoundEnable(bool enable) {
    _soundEnabled = enable;
    auto& store = engine::SettingsStore::getInstance();
    store.setBoolForKey(kSoundEnableKey, enable);
    store.flush();
}

void Audio::prepareSound(SoundId id) {
    const std::string path = existingFile(getFilePathForSoundId(id));
    if (!path.empty()) {
        engine::AudioEngine::getInstance().preloadEffect(path);
    }
}

void Audio::prepareMusic(MusicId id) {
    const std::string& name = getFilePathForMusicId(id);
    // None maps to an empty name, so there is nothing to preload for it.
    if (!name.empty()) {
        engine::AudioEngine::getInstance().preloadBackgroundMusic(name);
    }
}

} // namespace pellora
