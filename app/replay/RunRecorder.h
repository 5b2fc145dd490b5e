// The running launch of the game in a window or a page, always recorded in memory in the record
// format of pellora-headless (app/headless/InputRecord.h, the writer the monkey and --record
// use): the edition, the seed, mode launch, the frame in pixels, every input the backend gives
// the game with the step it was given after, and the trips to the background and back. A record
// replays headless to the same game step by step (`pellora-headless --replay FILE --trace`).
//
// It is bounded: past kLimitBytes recording stops, and the saved file says so in a comment after
// its first line and ends at the step recording stopped.
//
// A game starts from the progress stored when it was launched (the current level, the
// switches), which a replay must start from too: the settings file as it was at the launch is
// kept, and a saved replay writes it beside the record (pellora-<UTC time>.settings.plist), for
// `pellora-headless --data` to start from.
#pragma once

#include "app/headless/InputRecord.h"
#include "engine/events/InputQueue.h"
#include "engine/math/Size.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace engine {
class StepLoop;
}

class RunRecorder {
public:
    // About an hour of constant dragging at 60 moves a second (some 40 bytes a move).
    static constexpr size_t kLimitBytes = 8u << 20;

    // Records the director's input from now on (before the first step of the loop, whose steps
    // number the record); the frame is the view's in pixels. One at a time.
    RunRecorder(const engine::StepLoop& steps, const engine::Size& frame, uint32_t seed);
    ~RunRecorder();
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // The game went to the background (true) or came back, before the next step.
    void background(bool inBackground);

    // The record of the run up to now written over a regular file or nothing at path; false
    // with the one-line reason in error when it cannot.
    bool save(const std::string& path, std::string& error) const;
    // "Save a replay": the record written as pellora-<UTC time>.record into the folder (ending
    // in '/'), with the launch's settings beside it when there were any; the record's path
    // logged, and a toast "Replay saved " + `shownPlace` (where the player finds it). The path,
    // or empty when it could not be written (logged and shown too).
    std::string saveReplay(const std::string& folder, std::time_t utcNow,
                           const std::string& shownPlace) const;

    // pellora-20270103T153500Z: sorts by time and holds no ':' for any file system.
    static std::string replayName(std::time_t utcNow);

    const pellora::headless::InputRecord& record() const { return _record; }

private:
    void recordInput(const engine::InputQueue::Entry& input);

    const engine::StepLoop& _steps;
    pellora::headless::InputRecord _record;
    // The settings file's bytes at the launch; empty when there was none.
    std::vector<uint8_t> _launchSettings;
};
