// The service layer's start-up: which plug-ins serve the game (install), and getting them
// and the service facades ready (initialize) once the resource root is known.
#pragma once

#include "plugins/interfaces/PluginSet.h"

namespace pellora {

class PluginUtils {
public:
    // The plug-ins every facade made afterwards talks to: the desktop's simulations
    // (plugins::makeLocalPlugins), a phone's services or tests' fakes. Installed before
    // initialize(); a facade keeps the plug-in it was made with.
    static void install(plugins::PluginSet plugins);
    static const plugins::PluginSet& installed();

    // Gets the plug-in layer ready with the edition's credentials from the configuration
    // file (item type 0 the egg edition's pair, any other the bubble edition's; store "all",
    // debug off) — without valid credentials the layer stays uninitialised — then makes the
    // facades in order: ReviewUtils, AdsUtils (with its three networks), ListenerShare,
    // PlayServiceHandler, AnalyticHandler, FacebookHandler.
    static void initialize();

    // Drops the facades, the installed plug-ins and the interstitial pacing, as at the start
    // of a process.
    static void resetProcessState();
};

} // namespace pellora
