// Reading a record file of pellora-headless (written by InputRecord, whose header comment
// shows the format) back into its header and inputs for a replay: every fault is one reason
// naming its line.
#pragma once

#include "app/headless/KeyPress.h"
#include "app/headless/ServiceSwitch.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pellora::headless {

constexpr const char* kRecordMagic = "pellora-record";
constexpr int kRecordVersion = 1;

struct RecordHeader {
    std::string edition;
    uint32_t seed = 1;
    std::string mode = "level"; // level, endless, launch
    int level = 0;
    int frameWidth = 640;
    int frameHeight = 960;
};

struct RecordedInput {
    enum class Kind {
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCancelled,
        Key,
        Hover,
        Stick,
        Background,
        Foreground,
        Service,
    };
    std::int64_t frame = 0;
    Kind kind = Kind::TouchBegan;
    int touchId = 0;
    float x = 0.0f, y = 0.0f;                         // touches, hovers: design points; stick: tilt
    ServiceSwitch service = ServiceSwitch::VideoNone; // Service
    KeyPress key;                                     // Key
};

struct RecordFile {
    RecordHeader header;
    std::vector<RecordedInput> inputs;
    std::int64_t endFrame = -1; // the frame the recorded run stopped at (its last line)
};

struct RecordReadResult {
    RecordFile file;
    int version = 0;
    // "line 7: the frame 12 comes before the frame 40 of line 6", empty when the file reads.
    std::string error;
    bool ok() const { return error.empty(); }
};

// Reads a record file's text; one that reads ends with its end line. The version and the edition
// are read, not judged: the player refuses what it cannot replay.
RecordReadResult readRecordFile(const std::string& text);

} // namespace pellora::headless
