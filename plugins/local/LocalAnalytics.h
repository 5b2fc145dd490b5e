// The desktop's analytics: every report is appended as one JSON line to a log file in the
// writable folder ("analytics.jsonl"), so what a session reported can be read back or
// replayed by tools. Nothing leaves the machine. The file is kept to 1 MiB, the lines before
// it in "analytics.jsonl.1" (engine/files/AppendLog.h); a link, a FIFO or anything else that is
// not a regular file at its name is refused with one line, and the run's reports are then held
// in memory (as many as the file would hold).
#pragma once

#include "engine/files/AppendLog.h"
#include "plugins/interfaces/AnalyticsPlugin.h"

#include <deque>
#include <memory>
#include <string>

namespace plugins {

class LocalAnalytics : public AnalyticsPlugin {
public:
    static constexpr const char* kDefaultFileName = "analytics.jsonl";

    // logPath: the file the lines go to; empty: kDefaultFileName in the platform's writable
    // folder as it is when init() runs.
    explicit LocalAnalytics(std::string logPath = {});

    // Fixes the log file and appends an "init" line.
    void init() override;
    void logScreen(const std::string& name) override;
    void logEvent(const std::string& category, const std::string& action, const std::string& label,
                  int32_t value) override;
    void logTiming(const std::string& category, int32_t interval, const std::string& name,
                   const std::string& label) override;
    void logSocial(const std::string& network, const std::string& action,
                   const std::string& target) override;

    // The file the lines go to (resolved by init(), or by the first report).
    const std::string& logPath() const { return _path; }
    // The lines of this run that the log file refused, oldest first.
    const std::deque<std::string>& heldLines() const { return _held; }

private:
    struct Field {
        const char* key;
        const std::string* text; // null: number
        int32_t number;
    };
    // Appends {"time": wall ms, "call": call, fields...} and a newline.
    void append(const char* call, std::initializer_list<Field> fields);

    std::string _path;
    std::unique_ptr<engine::AppendLog> _log; // made when _path is known
    std::deque<std::string> _held;
    size_t _heldBytes = 0;
};

} // namespace plugins
