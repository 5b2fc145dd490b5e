/*
 * Plays effects and music through the AudioEngine singleton and compares the exact list of calls
 * that reach a recording device. The fixture installs that device and a test folder as platform
 * services, writes two small sound files, and makes their folder a search path, so a bare file
 * name comes out as a full path. The engine outlives a single test, so it is reset on both sides
 * of one to keep music state from leaking across.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/platform/AudioDevice.h"
#include "tests/engine/PlatformTestFolder.h"

#include <gtest/gtest.h>

namespace {

using engine::AudioEngine;
using engine::testing::TestFolder;

// Records every device call as one line.
struct RecordingAudio : engine::AudioDevice {
    std::vector<std::string> calls;
    void preloadEffect(const std::string& p) override { calls.push_back("preloadEffect " + p); }
    void playEffect(const std::string& p, float pitch, float pan, float gain) override {
        // std::to_string prints six decimals, so a pitch of 1.5 is recorded as 1.500000 and the
        // expected lines must spell it that way.
        calls.push_back("playEffect " + p + " " + std::to_string(pitch) + " " +
                        std::to_string(pan) + " " + std::to_string(gain));
    }
    void preloadMusic(const std::string& p) override { calls.push_back("preloadMusic " + p); }
    void playMusic(const std::string& p, bool loop) override {
        calls.push_back("playMusic " + p + (loop ? " loop" : " once"));
    }
    void pauseMusic() override { calls.push_back("pauseMusic"); }
    void resumeMusic() override { calls.push_back("resumeMusic"); }
    void stopMusic() override { calls.push_back("stopMusic"); }
};

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlatformServices services;
        services.files = &folder.files();
        services.audio = &device;
        engine::Platform::install(services);
        // The folder path is joined without a separator, so it has to end in one. Expected device
        // paths are built from this prefix.
        sounds = folder.path() + "sounds/";
        folder.write("sounds/click.mp3", "x");
        folder.write("sounds/background.mp3", "x");
        engine::FileUtils::getInstance().setResourceRoot(folder.path());
        engine::FileUtils::getInstance().addSearchPath("sounds");
        AudioEngine::getInstance().reset();
    }
    void TearDown() override { AudioEngine::getInstance().reset(); }

    // TearDown runs before these members are destroyed, so the engine's last reset still has a
    // live device.
    TestFolder folder;
    RecordingAudio device;
    std::string sounds;
};

TEST_F(AudioEngineTest, EffectsAreResolvedAndPlayedOnce) {
    AudioEngine& audio = AudioEngine::getInstance();
    audio.preloadEffect("click.mp3");
    const unsigned first = audio.playEffect("click.mp3");
    const unsigned second = audio.playEffect("click.mp3", false, 1.5f, -1.0f, 0.5f);
    // The capture begins after the two good plays, so the one line counted comes from the missing
    // file, which returns id 0 and adds no device call.
    engine::testing::LogCapture log;
    EXPECT_EQ(audio.playEffect("missing.mp3"), 0u);
    EXPECT_EQ(log.lines.size(), 1u);

    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    // The first play passes only a name, so its line shows the defaults: pitch 1, pan 0, gain 1.
    EXPECT_EQ(device.calls, (std::vector<std::string>{
                                "preloadEffect " + sounds + "click.mp3",
                                "playEffect " + sounds + "click.mp3 1.000000 0.000000 1.000000",
                                "playEffect " + sounds + "click.mp3 1.500000 -1.000000 0.500000",
                            }));
}

TEST_F(AudioEngineTest, MusicStateFollowsPlayPauseResumeStop) {
    AudioEngine& audio = AudioEngine::getInstance();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();  // nothing plays: no device call
    audio.resumeBackgroundMusic(); // nothing paused: no device call
    audio.playBackgroundMusic("background.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    // The second stop finds nothing playing, so the list below holds a single stopMusic.
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // A file that cannot be found leaves the state at not playing and sends no playMusic.
    audio.playBackgroundMusic("missing.mp3", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    EXPECT_EQ(device.calls, (std::vector<std::string>{
                                "playMusic " + sounds + "background.mp3 loop",
                                "pauseMusic",
                                "resumeMusic",
                                "stopMusic",
                            }));
}

} // namespace
