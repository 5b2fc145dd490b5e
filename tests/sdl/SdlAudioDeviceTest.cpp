// The SDL_mixer audio device on SDL's dummy audio driver: effects, music, bad files.
#include "platform/sdl/SdlAudioDevice.h"

#include "tests/sdl/SdlTestSupport.h"

#include <SDL_mixer.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using platform_sdl::SdlAudioDevice;

// Gives each test a fresh folder with a short generated tone in it, so that most tests need no
// sound from the game's resources. The folder is declared before the path because the path is made
// from it.
class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdl_test::useDummyDrivers();
        sdl_test::writeToneWav(tone, 0.3f, 440.0f);
    }
    sdl_test::ScratchFolder folder;
    std::string tone = folder.file("tone.wav");
};

TEST_F(SdlAudioDeviceTest, EffectsOverlapOnTheirOwnChannelsWithGainAndPitch) {
    SdlAudioDevice audio;
    ASSERT_TRUE(audio.isOpen());

    audio.playEffect(tone, 1.0f, 0.0f, 1.0f);
    // Read straight after each call, since the next effect replaces the value.
    const int first = audio.lastEffectChannel();
    audio.playEffect(tone, 1.0f, -1.0f, 0.5f);
    const int second = audio.lastEffectChannel();
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_NE(first, second) << "an effect must not cut off the one still sounding";
    EXPECT_TRUE(Mix_Playing(first));
    // A volume of -1 asks SDL_mixer for the channel's volume without changing it. The gain of 0.5
    // must arrive as half of MIX_MAX_VOLUME, and must leave the first channel at full volume.
    EXPECT_EQ(Mix_Volume(first, -1), MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_Volume(second, -1), MIX_MAX_VOLUME / 2);

    // Twice the pitch plays the same sound in half the time.
    audio.playEffect(tone, 2.0f, 0.0f, 1.0f);
    const int pitched = audio.lastEffectChannel();
    ASSERT_GE(pitched, 0);
    // alen is the length of the chunk's sample data in bytes. At the same output format, half the
    // bytes means half the playing time; the 1 % tolerance leaves room for rounding when the sound
    // is resampled.
    const Uint32 normalLength = Mix_GetChunk(first)->alen;
    EXPECT_NEAR(static_cast<double>(Mix_GetChunk(pitched)->alen), normalLength / 2.0,
                normalLength * 0.01);
}

TEST_F(SdlAudioDeviceTest, MusicLoopsPausesResumesAndStartsAgainAfterStop) {
    SdlAudioDevice audio;
    ASSERT_TRUE(audio.isOpen());
    audio.preloadMusic(tone);
    audio.playMusic(tone, true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_TRUE(audio.isMusicPaused());
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    // Stopping clears the paused state too, so that neither query reports music until playMusic()
    // is called again.
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_FALSE(audio.isMusicPaused());
    audio.playMusic(tone, true);
    EXPECT_TRUE(audio.isMusicPlaying());
}

TEST_F(SdlAudioDeviceTest, MissingAndBrokenFilesAreLoggedOnceAndPlayNothing) {
    const std::string missing = folder.file("missing.mp3");
    const std::string broken = folder.file("broken.mp3");
    { std::ofstream(broken) << "not a sound"; }
    // Set up before the device, so that the lines it logs from its construction on are captured.
    sdl_test::LogCapture log;
    SdlAudioDevice audio;
    ASSERT_TRUE(audio.isOpen());
    // Each file is tried three times as an effect and three times as music, six failures in all,
    // yet two log lines are expected: the repeats must stay silent.
    for (int i = 0; i < 3; ++i) {
        for (const std::string& path : {missing, broken}) {
            audio.playEffect(path, 1.0f, 0.0f, 1.0f);
            EXPECT_EQ(audio.lastEffectChannel(), -1);
            audio.playMusic(path, true);
            EXPECT_FALSE(audio.isMusicPlaying());
        }
    }
    EXPECT_EQ(log.count("missing.mp3"), 2u) << "one line for the effect, one for the music";
    EXPECT_EQ(log.count("broken.mp3"), 2u);
}

// The game's sounds are MP3 files: they must decode on this machine.
TEST_F(SdlAudioDeviceTest, TheGamesMp3FilesPlay) {
    const std::filesystem::path sounds = std::filesystem::path(PELLORA_RESOURCE_ROOT) / "sounds";
    const std::string effect = (sounds / "click.mp3").string();
    const std::string music = (sounds / "background.mp3").string();
    if (!std::filesystem::exists(effect) || !std::filesystem::exists(music)) {
        GTEST_SKIP() << "the sounds are not built into " << sounds;
    }
    sdl_test::LogCapture log;
    SdlAudioDevice audio;
    ASSERT_TRUE(audio.isOpen());
    audio.playEffect(effect, 1.0f, 0.0f, 1.0f);
    EXPECT_GE(audio.lastEffectChannel(), 0);
    audio.playMusic(music, true);
    EXPECT_TRUE(audio.isMusicPlaying());
    // The message calls front() on the lines, which is evaluated only when the expectation fails,
    // and then there is at least one line.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

} // namespace
