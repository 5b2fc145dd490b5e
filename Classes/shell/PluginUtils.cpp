/*
 * Holds the one plug-in set of the process and brings up the service facades on it. Control runs
 * install, then initialize, and resetProcessState undoes both. The analytics plug-in is also
 * handed straight to AnalyticHandler at install time.
 */
#include "Classes/shell/PluginUtils.h"

#include "Classes/services/AdsUtils.h"
#include "Classes/services/AnalyticHandler.h"
#include "Classes/services/FacebookHandler.h"
#include "Classes/services/ListenerShare.h"
#include "Classes/services/PlayServiceHandler.h"
#include "Classes/services/ReviewUtils.h"
#include "Classes/shell/Edition.h"
#include "Classes/shell/GameConfig.h"

#include <utility>

namespace pellora {

namespace {

plugins::PluginSet& installation() {
    static plugins::PluginSet plugins;
    return plugins;
}

} // namespace

void PluginUtils::install(plugins::PluginSet plugins) {
    // Must come before the move below, which leaves the parameter's members emptied or
    // unspecified.
    AnalyticHandler::setPlugin(plugins.analytics);
    installation() = std::move(plugins);
}

const plugins::PluginSet& PluginUtils::installed() {
    return installation();
}

void PluginUtils::initialize() {
    const std::optional<PluginCredentials> credentials =
        GameConfig::shared().credentials(CURRENT_ITEM_TYPE);
    // A missing pair was reported by the configuration reader, naming its key.
    if (credentials && installation().layer) {
        installation().layer->init(credentials->appToken, credentials->appKey, "all", false);
    }
    // These calls are made for their effect of creating each facade; the returned instances are
    // not needed here. They run even when the layer was not initialised.
    ReviewUtils::getInstance();
    AdsUtils::getInstance();
    ListenerShare::getInstance();
    PlayServiceHandler::getInstance();
    AnalyticHandler::getInstance();
    FacebookHandler::getInstance();
}

void PluginUtils::resetProcessState() {
    ReviewUtils::destroyInstance();
    AdsUtils::destroyInstance();
    ListenerShare::destroyInstance();
    PlayServiceHandler::destroyInstance();
    FacebookHandler::destroyInstance();
    AnalyticHandler::resetProcessState();
    // The set is emptied last, after the facades made from it have been dropped.
    installation() = {};
}

} // namespace pellora
