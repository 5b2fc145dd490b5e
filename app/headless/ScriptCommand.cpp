#include "app/headless/ScriptCommand.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace pellora::headless {
namespace {

constexpr long kMostFrames = 1000000;
constexpr double kMostSeconds = 3600.0;

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string word; in >> word;) {
        out.push_back(word);
    }
    return out;
}

// A finite number written whole, nothing after it.
std::optional<double> number(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> coordinate(const std::string& text) {
    const auto value = number(text);
    // Far beyond any screen, but finite in single precision.
    if (!value || std::fabs(*value) > 1e6) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

std::optional<long> count(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos ||
        text.size() > 7) {
        return std::nullopt;
    }
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > kMostFrames) {
        return std::nullopt;
    }
    return value;
}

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
        const auto n = w.size() == 2 ? count(w[1]) : std::nullopt;
        if (!n) {
            return failure("usage: frames N (0 to 1000000)");
        }
        command.kind = Kind::Frames;
        command.frames = *n;
        return success(command);
    }
    if (name == "wait") {
        const auto t = w.size() == 2 ? number(w[1]) : std::nullopt;
        if (!t || *t < 0.0 || *t > kMostSeconds) {
            return failure("usage: wait T (0 to 3600 seconds)");
        }
        command.kind = Kind::Wait;
        command.seconds = *t;
        return success(command);
    }
    if (name == "touch") {
        static const std::pair<const char*, ScriptCommand::Phase> phases[] = {
            {"began", ScriptCommand::Phase::Began},
            {"moved", ScriptCommand::Phase::Moved},
            {"ended", ScriptCommand::Phase::Ended},
            {"cancelled", ScriptCommand::Phase::Cancelled}};
        const auto x = w.size() == 4 ? coordinate(w[2]) : std::nullopt;
        const auto y = w.size() == 4 ? coordinate(w[3]) : std::nullopt;
        for (const auto& [word, phase] : phases) {
            if (x && y && w[1] == word) {
                command.kind = Kind::Touch;
                command.phase = phase;
                command.x = *x;
                command.y = *y;
                return success(command);
            }
        }
        return failure("usage: touch began|moved|ended|cancelled X Y");
    }
    if (name == "tap") {
        const auto x = w.size() == 3 ? coordinate(w[1]) : std::nullopt;
        const auto y = w.size() == 3 ? coordinate(w[2]) : std::nullopt;
        if (!x || !y) {
            return failure("usage: tap X Y");
        }
        command.kind = Kind::Tap;
        command.x = *x;
        command.y = *y;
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
        if (w.size() != 2 || (w[1] != "back" && w[1] != "menu")) {
            return failure("usage: key back|menu");
        }
        command.kind = Kind::Key;
        command.backKey = w[1] == "back";
        return success(command);
    }
    if (name == "aim" || name == "shoot") {
        const auto theta = w.size() == 2 ? coordinate(w[1]) : std::nullopt;
        if (!theta) {
            return failure("usage: " + name + " THETA (radians)");
        }
        command.kind = name == "aim" ? Kind::Aim : Kind::Shoot;
        command.theta = *theta;
        return success(command);
    }
    return failure("unknown command '" + name + "'");
}

} // namespace pellora::headless
