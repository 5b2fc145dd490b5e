// An analytics plug-in for tests: it reports nothing and remembers every call in order; given
// the shared call log, it also writes each call there as AnalyticsPlugin.<operation>(args).
#pragma once

#include "plugins/interfaces/AnalyticsPlugin.h"
#include "plugins/testing/CallLog.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace plugins {

class RecordingAnalytics : public AnalyticsPlugin {
public:
    // One call: the operation's name ("init", "logScreen", "logEvent", "logTiming",
    // "logSocial") and its arguments as texts, in the order of the operation.
    struct Call {
        std::string operation;
        std::vector<std::string> arguments;
        bool operator==(const Call& other) const {
            return operation == other.operation && arguments == other.arguments;
        }
    };

    explicit RecordingAnalytics(std::shared_ptr<CallLog> log = nullptr) : _log(std::move(log)) {}

    void init() override;
    void logScreen(const std::string& name) override;
    void logEvent(const std::string& category, const std::string& action, const std::string& label,
                  int32_t value) override;
    void logTiming(const std::string& category, int32_t interval, const std::string& name,
                   const std::string& label) override;
    void logSocial(const std::string& network, const std::string& action,
                   const std::string& target) override;

    const std::vector<Call>& calls() const { return _calls; }
    // The calls of one operation, in order.
    std::vector<Call> callsOf(const std::string& operation) const;
    void clear() { _calls.clear(); }

private:
    std::shared_ptr<CallLog> _log;
    std::vector<Call> _calls;
};

// So that failed expectations print the call.
void PrintTo(const RecordingAnalytics::Call& call, std::ostream* out);

} // namespace plugins
