/*
 * Turns the paths a run is given into input ready for use. A record or a trace is read whole into
 * one string under a size limit and then handed to its parser, while a script is only opened and
 * left to be read later. A failure comes back as false with the reason in error, and parser faults
 * get the path put in front.
 */
#include "app/headless/PlayerFiles.h"

#include "Classes/shell/Edition.h"
#include "Classes/shell/GameConfig.h"
#include "app/headless/LineReader.h"
#include "app/headless/ScriptPlayer.h"
#include "engine/base/TextExcerpt.h"

#include <filesystem>
#include <system_error>

namespace pellora::headless {
namespace {

// Opens a file the player reads; what (such as "the record") names it in the one line of a
// fault. A folder opens as a stream that reads nothing: it is named for what it is.
bool openInput(const std::string& path, const char* what, std::ifstream& file, std::string& error) {
    // With an error_code is_directory does not throw; a path it cannot examine counts as no folder
    // and goes on to the open below, which reports it.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        error = std::string(what) + " " + path + " is a folder";
        return false;
    }
    file.open(path, std::ios::binary);
    if (!file) {
        error = std::string("cannot read ") + what + " " + path;
        return false;
    }
    return true;
}

// The whole text of a file whose lines and size are bounded.
bool readBounded(const std::string& path, const char* what, size_t largest, std::string& text,
                 std::string& error) {
    std::ifstream file;
    if (!openInput(path, what, file, error)) {
        return false;
    }
    LineReader lines(file);
    std::string line;
    bool ended = false;
    for (;;) {
        const LineReader::Result result = lines.next(line, ended);
        if (result == LineReader::Result::End) {
            break;
        }
        if (result == LineReader::Result::TooLong) {
            error = path + ": " + lines.tooLong();
            return false;
        }
        // Checked before the line is appended, so text never grows past largest. The 1 stands for
        // the newline, even on a last line that has none.
        if (text.size() + line.size() + 1 > largest) {
            error = path + ": larger than " + std::to_string(largest >> 20) + " MiB";
            return false;
        }
        text += line;
        // A missing final newline stays missing, because readRecordFile tells a cut-short record
        // by it.
        if (ended) {
            text += '\n';
        }
    }
    // The loop also ends when the stream fails; without this test a partly read file would be
    // parsed as if whole.
    if (file.bad()) {
        error = std::string("cannot read ") + what + " " + path;
        return false;
    }
    return true;
}

} // namespace

bool loadRecord(const std::string& path, RecordFile& record, PlayerOptions& options,
                std::string& error) {
    std::string text;
    if (!readBounded(path, "the record", kLargestRecord, text, error)) {
        return false;
    }
    const RecordReadResult read = readRecordFile(text);
    if (!read.ok()) {
        error = path + ": " + read.error;
        return false;
    }
    const std::string edition = GameConfig::editionName(CURRENT_ITEM_TYPE);
    if (read.version != kRecordVersion) {
        error = path + " is a record of version " + std::to_string(read.version) +
                "; this player replays version " + std::to_string(kRecordVersion) + " only";
        return false;
    }
    if (read.file.header.edition != edition) {
        error = path + " is a record of the " + engine::excerpt(read.file.header.edition) +
                " edition; this is the " + edition + " edition";
        return false;
    }
    // Nothing is handed over until the checks above pass, so a refused record leaves record and
    // options as they were.
    record = read.file;
    const RecordHeader& h = record.header;
    // ScriptPlayer::start takes an empty mode as a launch of the whole game.
    options.mode = h.mode == "launch" ? "" : h.mode;
    options.level = h.level;
    options.seed = h.seed;
    options.framePixels = {static_cast<float>(h.frameWidth), static_cast<float>(h.frameHeight)};
    // This keeps a pointer to the caller's record, which must outlive the replay and stay in
    // place.
    options.replay = &record;
    return true;
}

bool loadTrace(const std::string& path, TraceReadResult& trace, std::string& error) {
    std::string text;
    if (!readBounded(path, "the trace", kLargestTrace, text, error)) {
        return false;
    }
    trace = readTrace(text);
    if (!trace.error.empty()) {
        error = path + ": " + trace.error;
        return false;
    }
    return true;
}

bool openScript(const std::string& path, std::ifstream& script, std::string& error) {
    return openInput(path, "the script", script, error);
}

} // namespace pellora::headless
