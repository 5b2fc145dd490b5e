// The game's audio service: at most one sound effect per frame from a de-duplicating queue,
// the looping game music, and the player's stored music and sound switches.
#pragma once

#include "Classes/services/AudioIds.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace pellora {

class Audio : public engine::Ref {
public:
    // Scheduler priority of the per-frame sound step (after the game's own updates at 0).
    static constexpr int kUpdatePriority = 10;

    // The one instance; the first call reads the stored switches and starts the per-frame
    // sound step on the director's scheduler.
    static Audio* getInstance();
    // Drops the instance and its per-frame step (process end, and tests that start over with
    // a fresh scheduler); the next getInstance() builds a new one.
    static void destroyInstance();

    // Queues the effect unless it is already queued or the service is muted; it plays on a
    // later frame.
    void playSound(SoundId id);
    // playSound when the player's sound switch is on: the one check of the handlers that heed
    // the switch themselves (the per-frame step checks it again when the effect plays).
    void playSoundWhenOn(SoundId id);
    // While muted no effect is queued (the bot's trial shots on a stand-in board must not be
    // heard). Not stored: the player's sound switch is a separate matter.
    void setMuted(bool muted) { _muted = muted; }
    bool isMuted() const { return _muted; }

    // Plays the track looped when music is on; remembers it as the current track either way,
    // so that switching music on later starts it.
    void playMusic(MusicId id);
    void replayMusic();
    // Stops the music channel and forgets the current track.
    void stopMusic();
    void pauseMusic();
    // Resumes the music channel when music is on.
    void resumeMusic();

    bool isMusicEnable() const { return _musicEnabled; }
    bool isSoundEnable() const { return _soundEnabled; }
    // Stores the switch (flushed). On: restarts the current track from its beginning; off:
    // stops the music channel and keeps the current track.
    void setMusicEnable(bool enable);
    // Stores the switch (flushed). Queued effects are still taken one per frame while off,
    // but not played.
    void setSoundEnable(bool enable);

    void prepareSound(SoundId id);
    void prepareMusic(MusicId id);

    // The id's file name, or the empty text for an id outside the table.
    static const std::string& getFilePathForSoundId(SoundId id);
    static const std::string& getFilePathForMusicId(MusicId id);

    MusicId getCurrentMusic() const { return _currentMusic; }
    const std::vector<SoundId>& getPendingSounds() const { return _pendingSounds; }

private:
    Audio() = default;
    ~Audio() override;
    void init();
    // The per-frame step: takes the oldest queued effect and plays it when sound is on.
    void update(float dt);

    std::vector<SoundId> _pendingSounds; // oldest first, each id at most once
    bool _soundEnabled = true;
    bool _musicEnabled = true;
    bool _muted = false;
    MusicId _currentMusic = MusicId::None;
};

} // namespace pellora
