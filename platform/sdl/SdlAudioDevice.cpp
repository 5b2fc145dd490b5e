// Sound output through SDL_mixer.
#include "platform/sdl/SdlAudioDevice.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform_sdl {

namespace {

// Plays sound effects and music through SDL_mixer, decoding each file on first use and keeping the
// result until the device is destroyed. Effects at another pitch are resampled copies, stored in
// the same cache as their originals. The constructor sets the open flag only after the mixer has
// started; without it the public calls do nothing, so a machine without sound still runs the game.
// Failed loads are cached too, as null, so a broken file is logged once and not tried again.
const char* const kTag = "audio";
constexpr int kFrequency = 44100;   // samples per second
constexpr int kChunkSamples = 1024; // about 23 ms of latency at 44.1 kHz
constexpr int kEffectChannels = 16; // effects that can sound at once
constexpr float kPitchStep = 0.01f; // pitches closer than this share one resampled copy

// A 16-bit chunk resampled by linear interpolation so that it plays pitch times faster
// (and higher). Null when the chunk is empty.
Mix_Chunk* resampled(const Mix_Chunk& source, int channels, float pitch) {
    // A frame is one sample for each channel; alen counts bytes.
    const size_t frameBytes = sizeof(int16_t) * static_cast<size_t>(channels);
    const size_t sourceFrames = source.alen / frameBytes;
    // Playing faster means fewer frames: 9 source frames at pitch 1.5 become 6. The caller must
    // pass a pitch above zero.
    const size_t frames = static_cast<size_t>(static_cast<double>(sourceFrames) / pitch);
    if (sourceFrames == 0 || frames == 0) {
        return nullptr;
    }
    auto* samples = static_cast<int16_t*>(SDL_malloc(frames * frameBytes));
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    // Either allocation may have failed; SDL_free ignores null, so both can be released alike.
    if (!samples || !chunk) {
        SDL_free(samples);
        SDL_free(chunk);
        return nullptr;
    }
    const auto* in = reinterpret_cast<const int16_t*>(source.abuf);
    for (size_t frame = 0; frame < frames; ++frame) {
        const double position = static_cast<double>(frame) * pitch;
        // At pitch 1.5, output frame 5 sits at 7.5, halfway between source frames 7 and 8. Both
        // indexes stop at the last source frame: slowing 4 frames to pitch 0.5 puts output frame 7
        // at 3.5, where left and right are both 3 and the last sample is held.
        const size_t left = std::min(static_cast<size_t>(position), sourceFrames - 1);
        const size_t right = std::min(left + 1, sourceFrames - 1);
        const double t = position - static_cast<double>(left);
        for (int c = 0; c < channels; ++c) {
            const double a = in[left * channels + c];
            const double b = in[right * channels + c];
            samples[frame * channels + c] = static_cast<int16_t>(std::lround(a + (b - a) * t));
        }
    }
    chunk->allocated = 1; // Mix_FreeChunk releases abuf with SDL_free
    chunk->abuf = reinterpret_cast<Uint8*>(samples);
    chunk->alen = static_cast<Uint32>(frames * frameBytes);
    chunk->volume = source.volume;
    return chunk;
}

} // namespace

void SdlAudioDevice::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void SdlAudioDevice::MusicDeleter::operator()(Mix_Music* music) const {
    Mix_FreeMusic(music);
}

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::logError(kTag, "no audio device, the game stays silent: %s", SDL_GetError());
        return;
    }
    // Without the MP3 decoder every sound of the game would fail: say so once, here.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        engine::logError(kTag, "the MP3 decoder is missing: %s", Mix_GetError());
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkSamples) != 0) {
        engine::logError(kTag, "cannot open the mixer, the game stays silent: %s", Mix_GetError());
        // Undoes the steps above, since the destructor does nothing for a device that never
        // opened.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The device may run with other values than those asked for; resampling relies on the actual
    // format and channel count.
    Mix_QuerySpec(&_frequency, &_format, &_outputChannels);
    Mix_AllocateChannels(kEffectChannels);
    _open = true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!_open) {
        return;
    }
    // Playback stops before its data is freed, and the caches are emptied by hand because members
    // are destroyed after this body, when the mixer would already be closed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    _effects.clear();
    _tracks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The cache keeps ownership of the returned chunk. The mixer must be open, because loading
// converts the sound to its output format.
Mix_Chunk* SdlAudioDevice::effect(const std::string& fullPath) {
    auto found = _effects.find(fullPath);
    if (found == _effects.end()) {
        // The file is opened and closed here: SDL_mixer 2.6 leaks it when decoding fails.
        ChunkPtr chunk;
        if (SDL_RWops* file = SDL_RWFromFile(fullPath.c_str(), "rb")) {
            chunk.reset(Mix_LoadWAV_RW(file, SDL_FALSE));
            SDL_RWclose(file);
        }
        if (!chunk) {
            engine::logError(kTag, "cannot decode the effect %s: %s", fullPath.c_str(),
                             Mix_GetError());
        }
        found = _effects.emplace(fullPath, std::move(chunk)).first;
    }
    return found->second.get();
}

Mix_Chunk* SdlAudioDevice::pitchedEffect(const std::string& fullPath, float pitch) {
    Mix_Chunk* original = effect(fullPath);
    // Rounds to whole hundredths: 1.234 becomes 1.23, and 1.004 becomes 1.00, which plays the
    // original. A pitch that rounds to zero or below also falls back to the original, which keeps
    // the division in the resampler valid.
    const float step = std::round(pitch / kPitchStep) * kPitchStep;
    if (!original || std::fabs(step - 1.0f) < kPitchStep / 2 || step <= 0.0f) {
        return original;
    }
    if (_format != AUDIO_S16SYS) {
        return original; // resampling is written for the 16-bit format opened above
    }
    // The step goes into the key as a whole number, so pitch 1.234 gives the path, a newline and
    // 123. Nearby pitches thus meet in one entry, and the newline sets it apart from a plain path.
    const std::string key = fullPath + '\n' + std::to_string(std::lround(step / kPitchStep));
    auto found = _effects.find(key);
    if (found == _effects.end()) {
        found = _effects.emplace(key, ChunkPtr(resampled(*original, _outputChannels, step))).first;
    }
    // A copy that could not be made stays cached as null, and the effect then sounds at its normal
    // pitch.
    return found->second ? found->second.get() : original;
}

// Works like the effect cache: the track stays owned here, and a null entry marks a file that did
// not open.
Mix_Music* SdlAudioDevice::music(const std::string& fullPath) {
    auto found = _tracks.find(fullPath);
    if (found == _tracks.end()) {
        MusicPtr track(Mix_LoadMUS(fullPath.c_str()));
        if (!track) {
            engine::logError(kTag, "cannot open the music %s: %s", fullPath.c_str(),
                             Mix_GetError());
        }
        found = _tracks.emplace(fullPath, std::move(track)).first;
    }
    return found->second.get();
}

void SdlAudioDevice::preloadEffect(const std::string& fullPath) {
    if (_open) {
        effect(fullPath);
    }
}

void SdlAudioDevice::playEffect(const std::string& fullPath, float pitch, float pan, float gain) {
    // Reset first, so that every early return leaves -1 and not the channel of an earlier effect.
    _lastEffectChannel = -1;
    if (!_open) {
        return;
    }
    Mix_Chunk* chunk = pitchedEffect(fullPath, pitch);
    if (!chunk) {
        return;
    }
    // The mixer picks a free channel, so panning and volume can only be set once it is known.
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
        // Every channel is busy: this effect is dropped, as a phone's sound pool drops it.
        return;
    }
    // Full volume on the near side, the far side fades out towards the edge.
    pan = std::clamp(pan, -1.0f, 1.0f);
    // Pan 0.5 gives left 128 and right 255; pan 0 gives 255 on both sides.
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - pan)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + pan)));
    Mix_SetPanning(channel, left, right);
    // Set for every effect, because a channel keeps its volume and would pass it on to the next
    // sound. Gain 0.5 becomes 64 of 128.
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    _lastEffectChannel = channel;
}

void SdlAudioDevice::preloadMusic(const std::string& fullPath) {
    if (_open) {
        music(fullPath);
    }
}

void SdlAudioDevice::playMusic(const std::string& fullPath, bool loop) {
    if (!_open) {
        return;
    }
    Mix_Music* track = music(fullPath);
    if (!track) {
        return;
    }
    // -1 repeats the track until it is stopped; 1 plays it through once.
    if (Mix_PlayMusic(track, loop ? -1 : 1) != 0) {
        engine::logError(kTag, "cannot play the music %s: %s", fullPath.c_str(), Mix_GetError());
    }
}

void SdlAudioDevice::pauseMusic() {
    if (_open) {
        Mix_PauseMusic();
    }
}

void SdlAudioDevice::resumeMusic() {
    if (_open) {
        Mix_ResumeMusic();
    }
}

void SdlAudioDevice::stopMusic() {
    if (_open) {
        Mix_HaltMusic();
    }
}

bool SdlAudioDevice::isMusicPlaying() const {
    // The mixer counts paused music as playing, so the pause has to be ruled out separately.
    return _open && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

bool SdlAudioDevice::isMusicPaused() const {
    // The pause state alone is not enough, since it can outlast music that was stopped while
    // paused.
    return _open && Mix_PlayingMusic() != 0 && Mix_PausedMusic() != 0;
}

} // namespace platform_sdl
