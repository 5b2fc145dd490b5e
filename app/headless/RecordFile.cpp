/*
 * Parses a record's text in one forward pass: the magic line and five header fields in a fixed
 * order, then the inputs in frame order, then the end line. The helpers nextLine and fail share
 * one line buffer and one line counter, so a message names the line just read. The first fault
 * ends the reading, and the caller must check ok() before using the file part of the result.
 */
#include "app/headless/RecordFile.h"

#include "app/headless/LineWords.h"
#include "engine/base/FrameSize.h"
#include "engine/base/TextExcerpt.h"

#include <cmath>
#include <sstream>

namespace pellora::headless {
namespace {

constexpr std::int64_t kMostFrames = 100000000; // the player's own frame limit
constexpr int kLargestFrameSide = 16384;        // pixels

// A word or line of the record as its messages quote it.
std::string quoted(const std::string& text) {
    return "\"" + engine::excerpt(text) + "\"";
}

} // namespace

RecordReadResult readRecordFile(const std::string& text) {
    RecordReadResult result;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Returns a copy of the result, so the fields read before the fault are still filled in next
    // to the error.
    const auto fail = [&](const std::string& what) {
        result.error = "line " + std::to_string(number) + ": " + what;
        return result;
    };
    // Every line the player writes ends in a newline: one that does not was cut short.
    if (!text.empty() && text.back() != '\n') {
        number = 1;
        for (char c : text) {
            number += c == '\n';
        }
        return fail("the line stops without its end: the file is cut short");
    }
    // The next line that is not a comment ('#' first): a recorder's notes are for people.
    const auto nextLine = [&] {
        // Skipped comments are counted too, so numbers match the file as an editor shows it. The
        // first line is returned even when it starts with '#', which keeps the magic line first.
        // Blank lines are returned as well: the header loop refuses them and the input loop passes
        // over them.
        while (std::getline(lines, line)) {
            ++number;
            const size_t first = line.find_first_not_of(" \t");
            if (number == 1 || first == std::string::npos || line[first] != '#') {
                return true;
            }
        }
        return false;
    };
    // The header: the magic line, then its five fields in their order.
    static const char* const kFields[] = {"edition", "seed", "mode", "level", "frame"};
    // Field -1 is the magic line, and 0 to 4 index kFields.
    for (int field = -1; field < 5; ++field) {
        if (!nextLine()) {
            ++number;
            return fail(field < 0 ? "the file is empty, not a record"
                                  : std::string("the file ends before the header's \"") +
                                        kFields[field] + "\" line");
        }
        const std::vector<std::string> w = words(line);
        std::int64_t value = 0;
        if (field < 0) {
            // Versions other than 1 pass here, so that loadRecord can name the version it refuses.
            if (w.size() != 2 || w[0] != kRecordMagic || !wholeNumber(w[1], 0, 1000000, value)) {
                return fail("not a record file: it must start with \"pellora-record 1\"");
            }
            result.version = static_cast<int>(value);
            continue;
        }
        if (w.size() != 2 || w[0] != kFields[field]) {
            return fail(std::string("the header's \"") + kFields[field] + " ...\" line is missing");
        }
        RecordHeader& h = result.file.header;
        const std::string& v = w[1];
        if (field == 0) {
            h.edition = v;
        } else if (field == 1) {
            // The upper bound is the largest uint32_t, so the cast below loses nothing.
            if (!wholeNumber(v, 0, 4294967295, value)) {
                return fail("the seed " + quoted(v) +
                            " is not a whole number from 0 to 4294967295");
            }
            h.seed = static_cast<uint32_t>(value);
        } else if (field == 2) {
            if (v != "level" && v != "endless" && v != "launch") {
                return fail("the mode " + quoted(v) + " is none of level, endless, launch");
            }
            h.mode = v;
        } else if (field == 3) {
            if (!wholeNumber(v, 0, 100000, value)) {
                return fail("the level " + quoted(v) + " is not a whole number from 0 to 100000");
            }
            h.level = static_cast<int>(value);
        } else {
            if (!engine::parseFrameSize(v, kLargestFrameSide, h.frameWidth, h.frameHeight)) {
                return fail("the frame " + quoted(v) + " is not WxH in pixels");
            }
        }
    }
    std::int64_t previous = 0;
    while (nextLine()) {
        const std::vector<std::string> w = words(line);
        // Tested before the end-line check, so blank lines may follow the end line.
        if (w.empty()) {
            continue;
        }
        // endFrame starts at -1 and frame numbers are never negative, so 0 or more means the end
        // line has been read.
        if (result.file.endFrame >= 0) {
            return fail("a line after the end line");
        }
        RecordedInput input;
        if (!wholeNumber(w[0], 0, kMostFrames, input.frame)) {
            return fail("the frame number " + quoted(w[0]) + " is not a whole number from 0 to " +
                        std::to_string(kMostFrames));
        }
        // Equal frames are allowed, so one frame can hold several inputs in file order: 5, 5, 9
        // passes, while 5, 9, 7 fails at the 7.
        if (input.frame < previous) {
            return fail("the frame " + w[0] + " comes before the frame " +
                        std::to_string(previous) + " of an earlier line");
        }
        previous = input.frame;
        // A line with only a frame number gets an empty word here and ends in the last branch's
        // message.
        const std::string what = w.size() > 1 ? w[1] : "";
        std::int64_t touchId = 0;
        // The count includes the frame and the word "touch", as in "120 touch began 0 310.5 42". A
        // line with another count matches no branch and gets the general message.
        if (what == "touch" && w.size() == 6) {
            static const std::pair<const char*, RecordedInput::Kind> kPhases[] = {
                {"began", RecordedInput::Kind::TouchBegan},
                {"moved", RecordedInput::Kind::TouchMoved},
                {"ended", RecordedInput::Kind::TouchEnded},
                {"cancelled", RecordedInput::Kind::TouchCancelled}};
            bool known = false;
            for (const auto& [name, kind] : kPhases) {
                if (w[2] == name) {
                    input.kind = kind;
                    known = true;
                }
            }
            if (!known) {
                return fail("the touch phase " + quoted(w[2]) +
                            " is none of began, moved, ended, "
                            "cancelled");
            }
            if (!wholeNumber(w[3], 0, 1000, touchId)) {
                return fail("the touch id " + quoted(w[3]) +
                            " is not a whole number from 0 to 1000");
            }
            input.touchId = static_cast<int>(touchId);
            if (!coordinate(w[4], input.x) || !coordinate(w[5], input.y)) {
                return fail("the touch point " + quoted(w[4] + " " + w[5]) +
                            " is not two finite numbers");
            }
        } else if (const auto key = what == "key" ? readKeyPress(w, 2) : std::nullopt) {
            // The key's words start at index 2, after the frame number; a script line has no
            // frame, so readCommand passes 1. A key that cannot be read falls through to the
            // general message.
            input.kind = RecordedInput::Kind::Key;
            input.key = *key;
        } else if (what == "hover" && w.size() == 4) {
            input.kind = RecordedInput::Kind::Hover;
            if (!coordinate(w[2], input.x) || !coordinate(w[3], input.y)) {
                return fail("the hover point " + quoted(w[2] + " " + w[3]) +
                            " is not two finite numbers");
            }
        } else if (what == "pad" && w.size() == 5 && w[2] == "stick") {
            input.kind = RecordedInput::Kind::Stick;
            // The limits are tested only after both numbers have been read. Each axis is checked
            // alone and 1 itself is allowed, so a tilt of 1 1 passes.
            if (!coordinate(w[3], input.x) || !coordinate(w[4], input.y) ||
                std::fabs(input.x) > 1.0f || std::fabs(input.y) > 1.0f) {
                return fail("the stick's tilt " + quoted(w[3] + " " + w[4]) +
                            " is not two numbers from -1 to 1");
            }
        } else if (what == "end" && w.size() == 2) {
            // The end line is no input, so it skips the push_back below. It has passed the order
            // check, so endFrame is never below the last input's frame.
            result.file.endFrame = input.frame;
            continue;
        } else if (const auto service = what == "service" && w.size() == 4
                                            ? readServiceSwitch(w[2], w[3])
                                            : std::nullopt) {
            input.kind = RecordedInput::Kind::Service;
            input.service = *service;
        } else if ((what == "background" || what == "foreground") && w.size() == 2) {
            input.kind = what == "background" ? RecordedInput::Kind::Background
                                              : RecordedInput::Kind::Foreground;
        } else {
            return fail(quoted(line) + " is no input (touch began|moved|ended|cancelled ID X Y, "
                                       "key KEY [down|up], hover X Y, pad stick X Y, background, "
                                       "foreground, service SERVICE STATE)");
        }
        // The order check above leaves the list sorted by frame without a sort.
        result.file.inputs.push_back(input);
    }
    // The recorders end every record with the frame the run stopped at.
    if (result.file.endFrame < 0) {
        // As in the header, the fault is placed on the line after the last one.
        ++number;
        return fail("the file ends without its \"FRAME end\" line: it is cut short");
    }
    return result;
}

} // namespace pellora::headless
