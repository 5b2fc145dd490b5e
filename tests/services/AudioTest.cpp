// The audio service frame by frame: the de-duplicating effect queue, the music rules and the
// stored switches, heard through a recording audio device.
#include "Classes/services/Audio.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Platform.h"
#include "engine/scheduler/Scheduler.h"
#include "tests/shell/FreshStore.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using pellora::Audio;
using pellora::MusicId;
using pellora::SoundId;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Every device call as one line: "effect click.mp3", "music background.mp3 loop", "stop", ...
class RecordingAudio : public engine::AudioDevice {
public:
    void preloadEffect(const std::string& path) override { record("preload " + name(path)); }
    void playEffect(const std::string& path, float pitch, float pan, float gain) override {
        EXPECT_FLOAT_EQ(pitch, 1.0f);
        EXPECT_FLOAT_EQ(pan, 0.0f);
        EXPECT_FLOAT_EQ(gain, 1.0f);
        record("effect " + name(path));
    }
    void preloadMusic(const std::string& path) override { record("preload music " + name(path)); }
    void playMusic(const std::string& path, bool loop) override {
        record("music " + name(path) + (loop ? " loop" : ""));
    }
    void pauseMusic() override { record("pause"); }
    void resumeMusic() override { record("resume"); }
    void stopMusic() override { record("stop"); }

    // The calls since the last take.
    std::vector<std::string> take() { return std::exchange(_calls, {}); }

private:
    static std::string name(const std::string& path) {
        return std::filesystem::path(path).filename().string();
    }
    void record(std::string call) { _calls.push_back(std::move(call)); }
    std::vector<std::string> _calls;
};

using Calls = std::vector<std::string>;

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        _root = std::filesystem::path(store.folder()) / "resources";
        std::filesystem::create_directories(_root / "sounds");
        for (int id = 0; id <= 8; ++id) {
            std::ofstream(_root / "sounds" / Audio::getFilePathForSoundId(SoundId(id)));
        }
        std::ofstream(_root / "sounds" / "background.mp3");
        engine::FileUtils::getInstance().setResourceRoot(_root.string());
        engine::FileUtils::getInstance().addSearchPath("sounds");

        engine::PlatformServices services;
        services.audio = &device;
        engine::Platform::install(services);
        engine::Director::getInstance().reset();
        engine::AudioEngine::getInstance().reset();
        audio = Audio::getInstance();
    }
    ~AudioTest() override {
        Audio::destroyInstance();
        engine::Director::getInstance().reset();
        engine::AudioEngine::getInstance().reset();
        engine::Platform::reset();
        engine::FileUtils::getInstance().reset();
    }

    // One frame of the director; returns the device calls it made.
    Calls frame() {
        engine::Director::getInstance().mainLoop(1.0f / 60.0f);
        return device.take();
    }
    void removeSoundFile(const std::string& name) {
        std::filesystem::remove(_root / "sounds" / name);
        engine::FileUtils::getInstance().purgeCachedEntries();
    }

    pellora::testing::FreshStore store;
    RecordingAudio device;
    Audio* audio = nullptr;

private:
    std::filesystem::path _root;
};

TEST_F(AudioTest, OneEffectPerFrameOldestFirstEachRequestOnce) {
    audio->playSound(SoundId::Click);
    audio->playSound(SoundId::Click);
    audio->playSound(SoundId::Click);
    EXPECT_EQ(device.take(), Calls{}); // playSound itself plays nothing
    EXPECT_EQ(frame(), Calls{"effect click.mp3"});
    EXPECT_EQ(frame(), Calls{});

    audio->playSound(SoundId::Shoot);
    audio->playSound(SoundId::HitBound);
    audio->playSound(SoundId::Shoot);
    EXPECT_EQ(frame(), Calls{"effect shoot.mp3"});
    audio->playSound(SoundId::Shoot); // no longer queued: queued again, behind hit-bound
    EXPECT_EQ(frame(), Calls{"effect hit-bound.mp3"});
    EXPECT_EQ(frame(), Calls{"effect shoot.mp3"});
    EXPECT_EQ(frame(), Calls{});
}

TEST_F(AudioTest, QueueRunsAfterGameUpdatesOfHigherPriority) {
    auto& scheduler = *engine::Director::getInstance().getScheduler();
    int before = 0;
    int after = 0;
    scheduler.scheduleUpdate(&before, 0, false, [&](float) { audio->playSound(SoundId::Shake); });
    scheduler.scheduleUpdate(&after, 20, false, [&](float) { audio->playSound(SoundId::Lose); });
    // The shake asked for at priority 0 plays in the same frame; the loss asked for at 20 waits.
    EXPECT_EQ(frame(), Calls{"effect shake.mp3"});
    EXPECT_EQ(frame(), Calls{"effect lose.mp3"});
    scheduler.unscheduleUpdate(&before);
    scheduler.unscheduleUpdate(&after);
}

TEST_F(AudioTest, SoundOffDrainsTheQueueWithoutPlaying) {
    audio->playSound(SoundId::Clear);
    audio->playSound(SoundId::CollisionGroup);
    audio->setSoundEnable(false);
    EXPECT_EQ(frame(), Calls{});
    EXPECT_EQ(audio->getPendingSounds().size(), 1u);
    EXPECT_EQ(frame(), Calls{});
    audio->setSoundEnable(true);
    EXPECT_EQ(frame(), Calls{}); // nothing is replayed
    audio->playSound(SoundId::Clear);
    EXPECT_EQ(frame(), Calls{"effect clear.mp3"});
}

TEST_F(AudioTest, MissingFilesAndUnknownIdsPlayNothing) {
    removeSoundFile("new-item.mp3");
    audio->playSound(SoundId::NewItem);
    audio->playSound(static_cast<SoundId>(42));
    audio->playSound(SoundId::CollisionOne);
    EXPECT_EQ(frame(), Calls{});
    EXPECT_EQ(frame(), Calls{});
    EXPECT_EQ(frame(), Calls{"effect collision-one.mp3"});
    EXPECT_EQ(Audio::getFilePathForSoundId(static_cast<SoundId>(-1)), "");
    EXPECT_EQ(Audio::getFilePathForMusicId(static_cast<MusicId>(2)), "");
    EXPECT_EQ(Audio::getFilePathForMusicId(MusicId::None), "");
}

TEST_F(AudioTest, MusicOffStopsAndMusicOnRestartsTheCurrentTrack) {
    audio->playMusic(MusicId::Background);
    EXPECT_EQ(device.take(), Calls{"music background.mp3 loop"});
    audio->setMusicEnable(false);
    EXPECT_EQ(device.take(), Calls{"stop"});
    EXPECT_EQ(audio->getCurrentMusic(), MusicId::Background);
    audio->resumeMusic(); // music is off: nothing
    EXPECT_EQ(device.take(), Calls{});
    audio->setMusicEnable(true);
    EXPECT_EQ(device.take(), Calls{"music background.mp3 loop"});

    audio->pauseMusic();
    audio->resumeMusic();
    EXPECT_EQ(device.take(), (Calls{"pause", "resume"}));
}

TEST_F(AudioTest, ATrackAskedForWhileMusicIsOffStartsWhenItIsSwitchedOn) {
    audio->setMusicEnable(false);
    device.take();
    audio->playMusic(MusicId::Background);
    EXPECT_EQ(device.take(), Calls{});
    audio->setMusicEnable(true);
    EXPECT_EQ(device.take(), Calls{"music background.mp3 loop"});
}

TEST_F(AudioTest, AfterStopMusicSwitchingMusicOnPlaysNothing) {
    audio->playMusic(MusicId::Background);
    audio->stopMusic();
    EXPECT_EQ(device.take(), (Calls{"music background.mp3 loop", "stop"}));
    EXPECT_EQ(audio->getCurrentMusic(), MusicId::None);
    audio->setMusicEnable(false);
    audio->setMusicEnable(true);
    EXPECT_THAT(device.take(), Not(Contains(HasSubstr("music"))));
    audio->playMusic(MusicId::None);
    EXPECT_EQ(device.take(), Calls{});
}

TEST_F(AudioTest, SwitchesStartOnAndSurviveARestart) {
    EXPECT_TRUE(audio->isSoundEnable());
    EXPECT_TRUE(audio->isMusicEnable());
    audio->setSoundEnable(false);
    audio->setMusicEnable(false);

    Audio::destroyInstance();
    store.reopen();
    audio = Audio::getInstance();
    EXPECT_FALSE(audio->isSoundEnable());
    EXPECT_FALSE(audio->isMusicEnable());
    EXPECT_EQ(audio->getCurrentMusic(), MusicId::None);
}

TEST_F(AudioTest, PreparingLoadsExistingFilesOnly) {
    audio->prepareSound(SoundId::Click);
    removeSoundFile("lose.mp3");
    audio->prepareSound(SoundId::Lose);
    audio->prepareMusic(MusicId::Background);
    audio->prepareMusic(MusicId::None);
    EXPECT_EQ(device.take(), (Calls{"preload click.mp3", "preload music background.mp3"}));
}

} // namespace
