// Sound output through SDL_mixer: effects on channels of their own (so effects overlap),
// and one music stream that loops, pauses and resumes. Decoded files stay cached.
#pragma once

#include "engine/platform/AudioDevice.h"

#include <memory>
#include <string>
#include <unordered_map>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform_sdl {

class SdlAudioDevice : public engine::AudioDevice {
public:
    // Opens the audio device (SDL's audio subsystem and the mixer). When that fails the device
    // stays silent: every call is accepted and does nothing, after one log line.
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool isOpen() const { return _open; }

    void preloadEffect(const std::string& fullPath) override;
    void playEffect(const std::string& fullPath, float pitch, float pan, float gain) override;
    void preloadMusic(const std::string& fullPath) override;
    void playMusic(const std::string& fullPath, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;

    bool isMusicPlaying() const;
    bool isMusicPaused() const;
    // The channel the last effect started on, −1 when it could not be played.
    int lastEffectChannel() const { return _lastEffectChannel; }

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicDeleter {
        void operator()(Mix_Music* music) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

    // The decoded effect (null when the file cannot be decoded; that is logged once).
    Mix_Chunk* effect(const std::string& fullPath);
    // The effect resampled for a pitch other than 1, cached per path and pitch step.
    Mix_Chunk* pitchedEffect(const std::string& fullPath, float pitch);
    Mix_Music* music(const std::string& fullPath);

    bool _open = false;
    int _frequency = 0;      // samples per second per channel of the open device
    uint16_t _format = 0;    // SDL audio format of the open device
    int _outputChannels = 0; // 1 mono, 2 stereo
    int _lastEffectChannel = -1;
    std::unordered_map<std::string, ChunkPtr> _effects;
    std::unordered_map<std::string, MusicPtr> _tracks;
};

} // namespace platform_sdl
