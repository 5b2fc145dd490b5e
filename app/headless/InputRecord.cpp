/*
 * Builds the record as one growing string: the constructor writes the header, and each input
 * method formats its line and hands it to append, which alone decides whether it still goes in.
 * Callers must give the frames in rising order, as nothing here sorts or checks them. Saving works
 * on a copy, to which the note of a full record and, while the run goes on, an end line are added,
 * so recording can continue afterwards.
 */
#include "app/headless/InputRecord.h"

#include "Classes/shell/Edition.h"
#include "Classes/shell/GameConfig.h"
#include "engine/platform/AtomicFileWriter.h"

#include <cstdio>
#include <vector>

namespace pellora::headless {

InputRecord::InputRecord(const std::string& mode, uint32_t seed, int level,
                         engine::Size framePixels, size_t limitBytes)
    : _limitBytes(limitBytes) {
    char header[256];
    std::snprintf(header, sizeof header,
                  "pellora-record 1\nedition %s\nseed %u\nmode %s\nlevel %d\nframe %dx%d\n",
                  GameConfig::editionName(CURRENT_ITEM_TYPE), seed, mode.c_str(), level,
                  static_cast<int>(framePixels.width), static_cast<int>(framePixels.height));
    // The header is not measured against the limit; a limit smaller than it gives a record without
    // inputs.
    _text = header;
}

void InputRecord::append(uint64_t frame, const std::string& line) {
    if (isFull() || _ended) {
        return;
    }
    // A line goes in whole or not at all: with a limit of 200 and 190 bytes held, a line of 10
    // fits and one of 11 does not. The frame set here makes isFull true, so shorter lines that
    // come later are refused too and the record has no gap.
    if (_text.size() + line.size() > _limitBytes) {
        _fullAtFrame = static_cast<long long>(frame);
        return;
    }
    _text += line;
}

void InputRecord::touch(uint64_t frame, const char* phase, int id, engine::Vec2 point) {
    char line[128];
    std::snprintf(line, sizeof line, "%llu touch %s %d %.9g %.9g\n",
                  static_cast<unsigned long long>(frame), phase, id, static_cast<double>(point.x),
                  static_cast<double>(point.y));
    append(frame, line);
}

void InputRecord::key(uint64_t frame, const KeyPress& key) {
    append(frame, std::to_string(frame) + " key " + keyPressWords(key) + "\n");
}

void InputRecord::hover(uint64_t frame, engine::Vec2 point) {
    pointLine(frame, "hover", point);
}

void InputRecord::stick(uint64_t frame, engine::Vec2 tilt) {
    pointLine(frame, "pad stick", tilt);
}

void InputRecord::pointLine(uint64_t frame, const char* what, engine::Vec2 point) {
    char line[128];
    std::snprintf(line, sizeof line, "%llu %s %.9g %.9g\n", static_cast<unsigned long long>(frame),
                  what, static_cast<double>(point.x), static_cast<double>(point.y));
    append(frame, line);
}

void InputRecord::background(uint64_t frame, bool hidden) {
    append(frame, std::to_string(frame) + (hidden ? " background\n" : " foreground\n"));
}

void InputRecord::service(uint64_t frame, ServiceSwitch value) {
    append(frame, std::to_string(frame) + " service " + serviceSwitchWords(value) + "\n");
}

std::string InputRecord::endLine(uint64_t frame) const {
    // A full record ends where its inputs stop: the replay goes no further than they reach.
    return std::to_string(isFull() ? static_cast<uint64_t>(_fullAtFrame) : frame) + " end\n";
}

void InputRecord::end(uint64_t frame) {
    if (!_ended) {
        // Added without append, which would refuse it on a full record; the end line and the note
        // may therefore take the text over the limit.
        _text += endLine(frame);
        _ended = true;
    }
}

std::string InputRecord::withNote(std::string text) const {
    if (isFull()) {
        const std::string note = "# recording stopped at frame " + std::to_string(_fullAtFrame) +
                                 ": the record reached its limit of " +
                                 std::to_string(_limitBytes) +
                                 " bytes, and the game went on unrecorded\n";
        // The first newline closes the format line, so that line stays first and the note comes
        // second.
        text.insert(text.find('\n') + 1, note);
    }
    return text;
}

std::string InputRecord::text() const {
    return withNote(_text);
}

std::string InputRecord::textEndingAt(uint64_t frame) const {
    // After end() the frame is ignored, since the text has its end line already.
    return _ended ? text() : withNote(_text + endLine(frame));
}

bool InputRecord::write(const std::string& path, const std::string& text, std::string& error) {
    return engine::AtomicFileWriter::writeOutput(
        path, std::vector<uint8_t>(text.begin(), text.end()), error);
}

bool InputRecord::save(const std::string& path, std::string& error) const {
    return write(path, text(), error);
}

bool InputRecord::saveEndingAt(uint64_t frame, const std::string& path, std::string& error) const {
    return write(path, textEndingAt(frame), error);
}

} // namespace pellora::headless
