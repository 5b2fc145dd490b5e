// The record file reader on arbitrary text: it either reads a header and inputs in frame order
// with finite touch points, or gives one reason naming its line; and what it reads, written
// again by the player's own recorder, reads back the same.
#include "app/headless/InputRecord.h"
#include "app/headless/RecordFile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pellora::headless;
    using Kind = RecordedInput::Kind;
    const RecordReadResult read =
        readRecordFile(std::string(reinterpret_cast<const char*>(data), size));
    if (!read.ok()) {
        // Looking from position 0 finds "line " only at the very start, so a reason that mentions
        // a line further in still aborts.
        if (read.error.rfind("line ", 0) != 0) {
            std::abort();
        }
        return 0;
    }
    const RecordHeader& h = read.file.header;
    InputRecord again(
        h.mode, h.seed, h.level,
        engine::Size(static_cast<float>(h.frameWidth), static_cast<float>(h.frameHeight)));
    // Starting at 0 makes a negative first frame abort, which keeps the later cast to uint64_t
    // from wrapping. Equal frames pass, so several inputs may share one: 3, 3, 5 is in order, 3, 2
    // is not.
    long previous = 0;
    static const char* const kPhases[] = {"began", "moved", "ended", "cancelled"};
    for (const RecordedInput& input : read.file.inputs) {
        if (input.frame < previous || !std::isfinite(input.x) || !std::isfinite(input.y)) {
            std::abort();
        }
        previous = input.frame;
        const auto frame = static_cast<uint64_t>(input.frame);
        // The kind doubles as an index into kPhases, so the touch kinds must come first in the
        // enum and in the same order: value 2 is written as "ended".
        if (input.kind <= Kind::TouchCancelled) {
            again.touch(frame, kPhases[static_cast<int>(input.kind)], input.touchId,
                        engine::Vec2(input.x, input.y));
        } else if (input.kind == Kind::Service) {
            again.service(frame, input.service);
        } else if (input.kind == Kind::Stick) {
            again.stick(frame, engine::Vec2(input.x, input.y));
        } else if (input.kind == Kind::Hover) {
            again.hover(frame, engine::Vec2(input.x, input.y));
        } else if (input.kind == Kind::Key) {
            again.key(frame, input.key);
        } else {
            // Whatever kind is left goes out as a background change, true or false, so a new kind
            // needs its own branch above this one.
            again.background(frame, input.kind == Kind::Background);
        }
    }
    again.end(static_cast<uint64_t>(read.file.endFrame));
    const RecordReadResult back = readRecordFile(again.text());
    // The input counts are compared here so that the loop below can index both lists with one i.
    if (!back.ok() || back.file.inputs.size() != read.file.inputs.size() ||
        back.file.endFrame != read.file.endFrame || back.file.header.seed != h.seed ||
        back.file.header.mode != h.mode || back.file.header.level != h.level) {
        std::abort();
    }
    for (size_t i = 0; i < back.file.inputs.size(); ++i) {
        const RecordedInput& a = read.file.inputs[i];
        const RecordedInput& b = back.file.inputs[i];
        // Coordinates are compared exactly, so the recorder must write enough digits to restore
        // the same value. A NaN would differ from itself, but the finite check above has already
        // ruled it out.
        if (a.frame != b.frame || a.kind != b.kind || a.touchId != b.touchId || a.x != b.x ||
            a.y != b.y || a.key.code != b.key.code || a.key.phase != b.key.phase) {
            std::abort();
        }
    }
    return 0;
}
