// The desktop's service plug-ins, all drawn on the engine's overlay: simulated ads (the
// placement network, the host's methods, rewarded videos), the games service, social log-in,
// share to the clipboard, the review prompt, analytics as JSON lines, and web pages opened
// with a word to the player. Install the set with
// PluginUtils::install; it keeps the host's ad methods registered while it lives.
#pragma once

#include "plugins/interfaces/PluginSet.h"
#include "plugins/interfaces/ServiceConfig.h"

namespace plugins {

PluginSet makeLocalPlugins(const ServiceConfig& config);

} // namespace plugins
