/*
 * Forwards analytics reports to the installed plug-in and drops them when there is none. The
 * plug-in and a flag sit in one function-local Installation rather than in the handler, so the
 * static setPlugin and getPlugin work before the handler exists. Whichever of getInstance and
 * setPlugin comes second runs the plug-in's init.
 */
#include "Classes/services/AnalyticHandler.h"

#include <utility>

namespace pellora {
namespace {

// The installed plug-in and whether the handler exists yet (main thread only after start-up).
struct Installation {
    std::shared_ptr<plugins::AnalyticsPlugin> plugin;
    bool handlerMade = false;
};

Installation& installation() {
    static Installation state;
    return state;
}

} // namespace

AnalyticHandler* AnalyticHandler::getInstance() {
    static AnalyticHandler handler;
    // Making it (the first call of a run) gets the installed plug-in ready.
    Installation& state = installation();
    // The flag, not the static handler, marks the first call: the handler object lives until the
    // process exits, whereas resetProcessState clears the flag so that init can run again.
    if (!state.handlerMade) {
        state.handlerMade = true;
        if (state.plugin) {
            state.plugin->init();
        }
    }
    return &handler;
}

void AnalyticHandler::resetProcessState() {
    installation() = Installation();
}

void AnalyticHandler::setPlugin(std::shared_ptr<plugins::AnalyticsPlugin> plugin) {
    Installation& state = installation();
    state.plugin = std::move(plugin);
    // Before the first getInstance, init is left to that call; running it here as well would
    // initialise the same plug-in twice.
    if (state.handlerMade && state.plugin) {
        state.plugin->init();
    }
}

plugins::AnalyticsPlugin* AnalyticHandler::getPlugin() {
    return installation().plugin.get();
}

void AnalyticHandler::logScreen(const std::string& name) {
    if (auto* plugin = getPlugin()) {
        plugin->logScreen(name);
    }
}

void AnalyticHandler::logEvent(const std::string& category, const std::string& action,
                               const std::string& label, int32_t value) {
    if (auto* plugin = getPlugin()) {
        plugin->logEvent(category, action, label, value);
    }
}

void AnalyticHandler::logTiming(const std::string& category, int32_t interval,
                                const std::string& name, const std::string& label) {
    if (auto* plugin = getPlugin()) {
        plugin->logTiming(category, interval, name, label);
    }
}

void AnalyticHandler::logSocial(const std::string& network, const std::string& action,
                                const std::string& target) {
    if (auto* plugin = getPlugin()) {
        plugin->logSocial(network, action, target);
    }
}

} // namespace pellora
