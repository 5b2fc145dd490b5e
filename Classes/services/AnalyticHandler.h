// The game's front to the analytics service: screen views and events, reported unchanged
// to whichever analytics plug-in the application has installed (none: nothing is reported).
#pragma once

#include "plugins/interfaces/AnalyticsPlugin.h"

#include <cstdint>
#include <memory>
#include <string>

namespace pellora {

class AnalyticHandler {
public:
    // The one handler; the first call gets the installed plug-in ready (init).
    static AnalyticHandler* getInstance();

    // Installs the plug-in the handler reports to (the launcher picks the desktop's or a
    // phone's, tests a recording one); null installs none. A plug-in installed after the
    // handler was made is got ready at once, so every plug-in that receives reports has had
    // its init.
    static void setPlugin(std::shared_ptr<plugins::AnalyticsPlugin> plugin);
    static plugins::AnalyticsPlugin* getPlugin();
    // No plug-in, and the next getInstance is the run's first again.
    static void resetProcessState();

    void logScreen(const std::string& name);
    void logEvent(const std::string& category, const std::string& action, const std::string& label,
                  int32_t value);
    // interval in milliseconds.
    void logTiming(const std::string& category, int32_t interval, const std::string& name,
                   const std::string& label);
    void logSocial(const std::string& network, const std::string& action,
                   const std::string& target);

private:
    AnalyticHandler() = default;
};

} // namespace pellora
