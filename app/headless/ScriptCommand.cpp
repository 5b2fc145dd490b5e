/*
 * Reads one script line by splitting it into words and choosing a branch by the first. A branch
 * checks the word count and the arguments, fills the fields its kind uses and returns at once. The
 * result is one of three: empty, a command, or an error that mostly spells out the right usage.
 * Nothing is kept from one line to the next.
 */
#include "app/headless/ScriptCommand.h"

#include "app/headless/LineWords.h"
#include "engine/base/TextExcerpt.h"

#include <cmath>
#include <vector>

namespace pellora::headless {
namespace {

// The most one frames command may ask for, separate from the record's limit of the same name. The
// usage texts in readCommand spell out this number and the one below, so change them together.
constexpr std::int64_t kMostFrames = 1000000;
constexpr double kMostSeconds = 3600.0;

// Leaves command unset and empty false, which is how a caller tells a fault from a blank line.
ReadResult failure(std::string error) {
    ReadResult result;
    result.error = std::move(error);
    return result;
}

ReadResult success(ScriptCommand command) {
    ReadResult result;
    result.command = std::move(command);
    return result;
}

} // namespace

ReadResult readCommand(const std::string& line) {
    const std::vector<std::string> w = words(line);
    // The emptiness test must come first, since w[0] does not exist on a blank line.
    if (w.empty() || w[0][0] == '#') {
        ReadResult result;
        result.empty = true;
        return result;
    }
    const std::string& name = w[0];
    ScriptCommand command;
    using Kind = ScriptCommand::Kind;
    struct Plain {
        const char* word;
        Kind kind;
    };
    // Commands without arguments. One that needs no checks of its own takes only a row here and a
    // Kind; an extra word gets its usage line.
    static const Plain plain[] = {{"release", Kind::Release},   {"state", Kind::State},
                                  {"board", Kind::Board},       {"arrow", Kind::Arrow},
                                  {"events", Kind::Events},     {"sounds", Kind::Sounds},
                                  {"services", Kind::Services}, {"dump", Kind::Dump}};
    for (const Plain& p : plain) {
        if (name == p.word) {
            if (w.size() != 1) {
                return failure("usage: " + name);
            }
            command.kind = p.kind;
            return success(command);
        }
    }
    if (name == "frames") {
        // The number is read straight into the command; on a fault that half-filled command is
        // simply dropped.
        if (w.size() != 2 || !wholeNumber(w[1], 0, kMostFrames, command.frames)) {
            return failure("usage: frames N (0 to 1000000)");
        }
        command.kind = Kind::Frames;
        return success(command);
    }
    if (name == "wait") {
        // The range is tested after the read has succeeded, and both ends count: 0 and 3600 pass.
        if (w.size() != 2 || !finiteNumber(w[1], command.seconds) || command.seconds < 0.0 ||
            command.seconds > kMostSeconds) {
            return failure("usage: wait T (0 to 3600 seconds)");
        }
        command.kind = Kind::Wait;
        return success(command);
    }
    if (name == "touch") {
        static const std::pair<const char*, ScriptCommand::Phase> phases[] = {
            {"began", ScriptCommand::Phase::Began},
            {"moved", ScriptCommand::Phase::Moved},
            {"ended", ScriptCommand::Phase::Ended},
            {"cancelled", ScriptCommand::Phase::Cancelled}};
        // Worked out once, before the phases are compared. The word count comes first so that w[2]
        // and w[3] exist, and testing point before w[1] below protects a bare "touch" in the same
        // way.
        const bool point =
            w.size() == 4 && coordinate(w[2], command.x) && coordinate(w[3], command.y);
        for (const auto& [word, phase] : phases) {
            if (point && w[1] == word) {
                command.kind = Kind::Touch;
                command.phase = phase;
                return success(command);
            }
        }
        return failure("usage: touch began|moved|ended|cancelled X Y");
    }
    if (name == "tap" || name == "hover") {
        if (w.size() != 3 || !coordinate(w[1], command.x) || !coordinate(w[2], command.y)) {
            return failure("usage: " + name + " X Y");
        }
        command.kind = name == "tap" ? Kind::Tap : Kind::Hover;
        return success(command);
    }
    if (name == "tapnode" || name == "stored") {
        if (w.size() != 2) {
            return failure("usage: " + name + (name == "tapnode" ? " NAME" : " KEY"));
        }
        command.kind = name == "tapnode" ? Kind::TapNode : Kind::Stored;
        command.name = w[1];
        return success(command);
    }
    if (name == "key") {
        const std::optional<KeyPress> key = readKeyPress(w, 1);
        if (!key) {
            return failure(std::string("usage: ") + kKeyUsage);
        }
        command.kind = Kind::Key;
        command.key = *key;
        return success(command);
    }
    if (name == "pad") {
        // The stick is tried before the buttons because it takes two numbers. With another word
        // count the line goes on to readPadButton.
        if (w.size() == 4 && w[1] == "stick") {
            if (!coordinate(w[2], command.x) || !coordinate(w[3], command.y) ||
                std::fabs(command.x) > 1.0f || std::fabs(command.y) > 1.0f) {
                return failure(std::string("usage: ") + kPadUsage);
            }
            command.kind = Kind::Stick;
            return success(command);
        }
        const std::optional<KeyPress> button = readPadButton(w, 1);
        if (!button) {
            return failure(std::string("usage: ") + kPadUsage);
        }
        // A pad button becomes a Key command, so the player needs no separate kind for it.
        command.kind = Kind::Key;
        command.key = *button;
        return success(command);
    }
    if (name == "aim" || name == "shoot") {
        // No range is checked here for the angle.
        if (w.size() != 2 || !coordinate(w[1], command.theta)) {
            return failure("usage: " + name + " THETA (radians)");
        }
        command.kind = name == "aim" ? Kind::Aim : Kind::Shoot;
        return success(command);
    }
    if (name == "service") {
        // The count is checked before w[1] and w[2] are touched; a wrong count and an unknown
        // service or state share one usage line.
        const auto service = w.size() == 3 ? readServiceSwitch(w[1], w[2]) : std::nullopt;
        if (!service) {
            return failure(std::string("usage: ") + kServiceUsage);
        }
        command.kind = Kind::Service;
        command.service = *service;
        return success(command);
    }
    // Reached only by an unknown name, since every branch above returns once its name matches.
    return failure("unknown command '" + engine::excerpt(name) + "'");
}

} // namespace pellora::headless
