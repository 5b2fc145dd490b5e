// A record of the input of one game run from the launch: the text format "pellora-record 1",
// which a replay feeds back at the same frames. The header line, then one "key value" line each
// for the edition, the seed of the game's random numbers, the mode ("launch": from the launch
// sequence; "level", "endless": that scene opened directly), the level (0: the stored one) and
// the frame size in pixels; then one line per input, led by the number of frames run before it
// was given (it reaches the game in the frame after):
//
//     pellora-record 1
//     edition bubble
//     seed 7
//     mode launch
//     level 0
//     frame 640x960
//     152 touch began 0 161.25 88.50     (phase, touch id, design point x y)
//     153 touch ended 0 161.25 88.50
//     410 key back                       (a key and its phase, KeyPress.h: key left down)
//     415 hover 120.5 300                (the mouse over a design point, no button held)
//     420 pad stick -0.5 0.75            (a pad's stick at that tilt; its buttons are keys)
//     900 background                     (or foreground)
//     950 service video ready            (a switch of the service fakes, ServiceSwitch.h)
//     1200 end                           (the frame the run stopped at; the last line)
//
// Points are written with nine significant digits, so that they read back as the same floats
// and a replay gives the same touches. Lines starting with '#' are comments: a record that
// reached its size limit says so in one after the first line, and ends at the frame it stopped.
#pragma once

#include "app/headless/KeyPress.h"
#include "app/headless/ServiceSwitch.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace pellora::headless {

class InputRecord {
public:
    static constexpr size_t kUnbounded = std::numeric_limits<size_t>::max();

    // Once the inputs would take the text past limitBytes, nothing more is recorded: the record
    // ends at the frame of the first input left out.
    InputRecord(const std::string& mode, uint32_t seed, int level, engine::Size framePixels,
                size_t limitBytes = kUnbounded);

    void touch(uint64_t frame, const char* phase, int id, engine::Vec2 point);
    void key(uint64_t frame, const KeyPress& key);
    void hover(uint64_t frame, engine::Vec2 point);
    void stick(uint64_t frame, engine::Vec2 tilt);
    void background(uint64_t frame, bool hidden);
    void service(uint64_t frame, ServiceSwitch value);
    void end(uint64_t frame);

    // The inputs reached the limit and recording stopped.
    bool isFull() const { return _fullAtFrame >= 0; }
    // The record as its file holds it; textEndingAt: before end(), as if the run ended at that
    // frame (a record saved while the game goes on).
    std::string text() const;
    std::string textEndingAt(uint64_t frame) const;
    // Writes text() (or textEndingAt) over a regular file or nothing at path
    // (engine/platform/AtomicFileWriter.h); false with the one-line reason in error when it cannot.
    bool save(const std::string& path, std::string& error) const;
    bool saveEndingAt(uint64_t frame, const std::string& path, std::string& error) const;

private:
    // "FRAME WHAT X Y", the point written to read back as the same floats.
    void pointLine(uint64_t frame, const char* what, engine::Vec2 point);
    void append(uint64_t frame, const std::string& line);
    std::string endLine(uint64_t frame) const;
    // The text with the note of a full record after its first line.
    std::string withNote(std::string text) const;
    static bool write(const std::string& path, const std::string& text, std::string& error);

    std::string _text;
    size_t _limitBytes;
    long long _fullAtFrame = -1;
    bool _ended = false;
};

} // namespace pellora::headless
