/*
 * Keeps each analytics call as an operation name with text arguments, and repeats it to the shared
 * log when there is one. The two records are separate: clearing the calls here leaves the log's
 * lines in place, and without a log the calls are still kept.
 */
#include "plugins/testing/RecordingAnalytics.h"

namespace plugins {

void RecordingAnalytics::init() {
    _calls.push_back({"init", {}});
    if (_log) {
        _log->add("AnalyticsPlugin", "init");
    }
}

void RecordingAnalytics::logScreen(const std::string& name) {
    _calls.push_back({"logScreen", {name}});
    if (_log) {
        _log->add("AnalyticsPlugin", "logScreen", name);
    }
}

void RecordingAnalytics::logEvent(const std::string& category, const std::string& action,
                                  const std::string& label, int32_t value) {
    // The number becomes text here but goes to the log as a number: a value of 5 is kept as "5"
    // and logged as a bare 5.
    _calls.push_back({"logEvent", {category, action, label, std::to_string(value)}});
    if (_log) {
        _log->add("AnalyticsPlugin", "logEvent", category, action, label, value);
    }
}

void RecordingAnalytics::logTiming(const std::string& category, int32_t interval,
                                   const std::string& name, const std::string& label) {
    // The interval stays in second place, as in the parameter list, so an expected call must list
    // it there.
    _calls.push_back({"logTiming", {category, std::to_string(interval), name, label}});
    if (_log) {
        _log->add("AnalyticsPlugin", "logTiming", category, interval, name, label);
    }
}

void RecordingAnalytics::logSocial(const std::string& network, const std::string& action,
                                   const std::string& target) {
    _calls.push_back({"logSocial", {network, action, target}});
    if (_log) {
        _log->add("AnalyticsPlugin", "logSocial", network, action, target);
    }
}

// Returns copies, which stay valid after clear(); an operation never called gives an empty list.
std::vector<RecordingAnalytics::Call>
RecordingAnalytics::callsOf(const std::string& operation) const {
    std::vector<Call> found;
    for (const Call& call : _calls) {
        if (call.operation == operation) {
            found.push_back(call);
        }
    }
    return found;
}

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Call.
void PrintTo(const RecordingAnalytics::Call& call, std::ostream* out) {
    *out << call.operation << "(";
    // Each argument is quoted but not escaped, numbers included: a logScreen call with menu prints
    // as logScreen("menu").
    for (size_t i = 0; i < call.arguments.size(); ++i) {
        *out << (i ? ", \"" : "\"") << call.arguments[i] << "\"";
    }
    *out << ")";
}

} // namespace plugins
