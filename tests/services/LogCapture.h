// Collects the log lines written while it lives, for tests that check what was logged (and
// what never was: credentials, ids, pages).
#pragma once

#include "engine/base/Log.h"

#include <string>
#include <vector>

namespace pellora_test {

class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string tag;
        std::string message;
    };

    LogCapture() {
        _previous = engine::setLogSink(
            [this](engine::LogLevel level, const std::string& tag, const std::string& message) {
                _lines.push_back({level, tag, message});
            });
    }
    ~LogCapture() { engine::setLogSink(_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return _lines; }
    // Every line as "tag: message", one per line.
    std::string text() const {
        std::string all;
        for (const Line& line : _lines) {
            all += line.tag + ": " + line.message + "\n";
        }
        return all;
    }
    // Lines whose message contains the fragment.
    size_t count(const std::string& fragment) const {
        size_t found = 0;
        for (const Line& line : _lines) {
            found += line.message.find(fragment) != std::string::npos;
        }
        return found;
    }
    void clear() { _lines.clear(); }

private:
    engine::LogSink _previous;
    std::vector<Line> _lines;
};

} // namespace pellora_test
