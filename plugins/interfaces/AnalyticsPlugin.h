// The analytics service as the game sees it: screen views, events, timings and social
// actions, each reported with exactly what the caller passes. A phone build puts the
// service's own library behind it; the desktop writes a local log, tests record the calls.
#pragma once

#include <cstdint>
#include <string>

namespace plugins {

class AnalyticsPlugin {
public:
    virtual ~AnalyticsPlugin() = default;

    // Gets the service ready before the first report. The service's configuration (its
    // tracking id, a log file) is given to the implementation when it is made, never by the
    // game.
    virtual void init() = 0;
    virtual void logScreen(const std::string& name) = 0;
    virtual void logEvent(const std::string& category, const std::string& action,
                          const std::string& label, int32_t value) = 0;
    // interval in milliseconds.
    virtual void logTiming(const std::string& category, int32_t interval, const std::string& name,
                           const std::string& label) = 0;
    virtual void logSocial(const std::string& network, const std::string& action,
                           const std::string& target) = 0;
};

} // namespace plugins
