// The audio service frame by frame: the de-duplicating effect queue, the music rules and the
// stored switches, heard through a recording audio device.
#include "Classes/services/Audio.h"

#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/scheduler/Scheduler.h"
#include "testing/GameRunner.h"
#include "tests/shell/StoreRestart.h"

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

using Calls = std::vector<std::string>;
using Call = platform_headless::AudioRecorder::Call;

// A device call as one line: "effect click.mp3", "music background.mp3 loop", "stop", ...
std::string describe(const platform_headless::AudioRecorder::Record& record) {
    // Only the file name is kept, so the expected lines do not depend on the runner's writable
    // folder.
    const std::string name = std::filesystem::path(record.path).filename().string();
    switch (record.call) {
    case Call::PreloadEffect:
        return "preload " + name;
    case Call::PlayEffect:
        // Every played effect must use neutral settings. These are non-fatal expectations, so a
        // wrong value fails the test while the line is still returned for the comparison.
        EXPECT_FLOAT_EQ(record.pitch, 1.0f);
        EXPECT_FLOAT_EQ(record.pan, 0.0f);
        EXPECT_FLOAT_EQ(record.gain, 1.0f);
        return "effect " + name;
    case Call::PreloadMusic:
        return "preload music " + name;
    case Call::PlayMusic:
        return "music " + name + (record.loop ? " loop" : "");
    case Call::PauseMusic:
        return "pause";
    case Call::ResumeMusic:
        return "resume";
    case Call::StopMusic:
        return "stop";
    }
    // Reached only if the call matches none of the cases above; the text then matches no expected
    // line.
    return "?";
}

class AudioTest : public ::testing::Test {
protected:
    // The body runs after runner is constructed, which the writable folder needs. The files,
    // resource root and search path are all in place before the audio service is first fetched.
    AudioTest() {
        // Empty stand-ins for the sound files: the service only asks whether they exist.
        _root = std::filesystem::path(runner.writableFolder()) / "resources";
        std::filesystem::create_directories(_root / "sounds");
        // Ids 0 to 8 each get a file named by the service's own lookup. A sound with an id above 8
        // would have no file here, so this bound must grow with the list of sounds.
        for (int id = 0; id <= 8; ++id) {
            std::ofstream(_root / "sounds" / Audio::getFilePathForSoundId(SoundId(id)));
        }
        std::ofstream(_root / "sounds" / "background.mp3");
        engine::FileUtils::getInstance().setResourceRoot(_root.string());
        engine::FileUtils::getInstance().addSearchPath("sounds");
        audio = Audio::getInstance();
    }

    // The device calls since the last look.
    Calls calls() {
        Calls described;
        const auto& records = runner.audio().records();
        // The position survives between calls, so each record is described once: after three
        // records are read and two more arrive, only the last two are returned.
        for (; _seen < records.size(); ++_seen) {
            described.push_back(describe(records[_seen]));
        }
        return described;
    }
    // One frame on the headless runner; the device calls it made.
    Calls frame() {
        // Calls made before the step are thrown away here. A test that cares about them must read
        // calls() before it asks for a frame.
        calls();
        runner.step();
        return calls();
    }
    void removeSoundFile(const std::string& name) {
        std::filesystem::remove(_root / "sounds" / name);
        // The cached lookups have to go too, or a path found earlier could still count as existing
        // after its file is removed.
        engine::FileUtils::getInstance().purgeCachedEntries();
    }

    pellora::testing::GameRunner runner;
    Audio* audio = nullptr;

private:
    std::filesystem::path _root;
    // Index of the first device record not yet described by calls().
    size_t _seen = 0;
};

TEST_F(AudioTest, OneEffectPerFrameOldestFirstEachRequestOnce) {
    audio->playSound(SoundId::Click);
    audio->playSound(SoundId::Click);
    audio->playSound(SoundId::Click);
    EXPECT_EQ(calls(), Calls{}); // playSound itself plays nothing
    EXPECT_EQ(frame(), Calls{"effect click.mp3"});
    EXPECT_EQ(frame(), Calls{});

    // The second Shoot is dropped because one is already waiting, which leaves Shoot, HitBound.
    // The first frame plays Shoot, the next request makes it HitBound, Shoot, and two more frames
    // empty the queue.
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
    // The two ints serve only as distinct addresses that identify the scheduled callbacks; their
    // values are never used.
    scheduler.scheduleUpdate(&before, 0, false, [&](float) { audio->playSound(SoundId::Shake); });
    scheduler.scheduleUpdate(&after, 20, false, [&](float) { audio->playSound(SoundId::Lose); });
    // The shake asked for at priority 0 plays in the same frame; the loss asked for at 20 waits.
    EXPECT_EQ(frame(), Calls{"effect shake.mp3"});
    // Both callbacks ask again in every frame. In the second one the queue holds Lose from the
    // previous frame and then the new Shake, so the older Lose plays.
    EXPECT_EQ(frame(), Calls{"effect lose.mp3"});
    // The callbacks are keyed by the addresses of locals, so they are removed before those locals
    // go out of scope.
    scheduler.unscheduleUpdate(&before);
    scheduler.unscheduleUpdate(&after);
}

TEST_F(AudioTest, SoundOffDrainsTheQueueWithoutPlaying) {
    audio->playSound(SoundId::Clear);
    audio->playSound(SoundId::CollisionGroup);
    audio->setSoundEnable(false);
    EXPECT_EQ(frame(), Calls{});
    // A silent frame still takes one request off: two were queued, one is left after this frame
    // and none after the next.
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
    // Each unplayable request uses up a frame of its own. NewItem has lost its file, 42 is no
    // known sound, and CollisionOne is therefore heard only in the third frame.
    EXPECT_EQ(frame(), Calls{});
    EXPECT_EQ(frame(), Calls{});
    EXPECT_EQ(frame(), Calls{"effect collision-one.mp3"});
    // Ids outside the known range, and None, give an empty path instead of failing.
    EXPECT_EQ(Audio::getFilePathForSoundId(static_cast<SoundId>(-1)), "");
    EXPECT_EQ(Audio::getFilePathForMusicId(static_cast<MusicId>(2)), "");
    EXPECT_EQ(Audio::getFilePathForMusicId(MusicId::None), "");
}

TEST_F(AudioTest, MusicOffStopsAndMusicOnRestartsTheCurrentTrack) {
    audio->playMusic(MusicId::Background);
    EXPECT_EQ(calls(), Calls{"music background.mp3 loop"});
    // Switching off stops the device instead of pausing it, but the service remembers the track.
    // That is why switching on again issues a new looping play and not a resume.
    audio->setMusicEnable(false);
    EXPECT_EQ(calls(), Calls{"stop"});
    EXPECT_EQ(audio->getCurrentMusic(), MusicId::Background);
    audio->resumeMusic(); // music is off: nothing
    EXPECT_EQ(calls(), Calls{});
    audio->setMusicEnable(true);
    EXPECT_EQ(calls(), Calls{"music background.mp3 loop"});

    audio->pauseMusic();
    audio->resumeMusic();
    EXPECT_EQ(calls(), (Calls{"pause", "resume"}));
}

TEST_F(AudioTest, ATrackAskedForWhileMusicIsOffStartsWhenItIsSwitchedOn) {
    audio->setMusicEnable(false);
    // Discards whatever the switch itself sent to the device, so the next check concerns playMusic
    // alone.
    calls();
    audio->playMusic(MusicId::Background);
    EXPECT_EQ(calls(), Calls{});
    audio->setMusicEnable(true);
    EXPECT_EQ(calls(), Calls{"music background.mp3 loop"});
}

TEST_F(AudioTest, AfterStopMusicSwitchingMusicOnPlaysNothing) {
    audio->playMusic(MusicId::Background);
    audio->stopMusic();
    EXPECT_EQ(calls(), (Calls{"music background.mp3 loop", "stop"}));
    EXPECT_EQ(audio->getCurrentMusic(), MusicId::None);
    audio->setMusicEnable(false);
    audio->setMusicEnable(true);
    // The switches may still send a stop, so the check only rules out lines containing "music",
    // which covers both playing and preloading.
    EXPECT_THAT(calls(), Not(Contains(HasSubstr("music"))));
    audio->playMusic(MusicId::None);
    EXPECT_EQ(calls(), Calls{});
}

TEST_F(AudioTest, SwitchesStartOnAndSurviveARestart) {
    EXPECT_TRUE(audio->isSoundEnable());
    EXPECT_TRUE(audio->isMusicEnable());
    audio->setSoundEnable(false);
    audio->setMusicEnable(false);

    // The old instance goes first, then the settings store restarts, and only then is a new
    // instance made, so the switches it reports must come from what was stored. The fixture's
    // pointer has to be fetched again because the old object is gone.
    Audio::destroyInstance();
    pellora::testing::restartSettingsStore(runner);
    audio = Audio::getInstance();
    EXPECT_FALSE(audio->isSoundEnable());
    EXPECT_FALSE(audio->isMusicEnable());
    // The switches persist, but the current track does not.
    EXPECT_EQ(audio->getCurrentMusic(), MusicId::None);
}

TEST_F(AudioTest, PreparingLoadsExistingFilesOnly) {
    audio->prepareSound(SoundId::Click);
    // The fixture created this file, so it is removed to give prepareSound a known id without a
    // file. Neither that request nor None may leave a preload in the list.
    removeSoundFile("lose.mp3");
    audio->prepareSound(SoundId::Lose);
    audio->prepareMusic(MusicId::Background);
    audio->prepareMusic(MusicId::None);
    EXPECT_EQ(calls(), (Calls{"preload click.mp3", "preload music background.mp3"}));
}

} // namespace
