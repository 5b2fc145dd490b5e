/*
 * Builds the desktop's set of services, creating each one behind a shared pointer and handing the
 * same configuration to those that take one; the layer, analytics and browser are made without it.
 */
#include "plugins/local/LocalPlugins.h"

#include "plugins/local/LocalAnalytics.h"
#include "plugins/local/LocalBrowser.h"
#include "plugins/local/LocalGames.h"
#include "plugins/local/LocalHostAds.h"
#include "plugins/local/LocalPlacementAds.h"
#include "plugins/local/LocalPluginLayer.h"
#include "plugins/local/LocalReview.h"
#include "plugins/local/LocalShare.h"
#include "plugins/local/LocalSocial.h"
#include "plugins/local/LocalVideoAds.h"

#include <memory>

namespace plugins {

PluginSet makeLocalPlugins(const ServiceConfig& config) {
    PluginSet set;
    set.layer = std::make_shared<LocalPluginLayer>();
    set.placementAds = std::make_shared<LocalPlacementAds>(config);
    set.videoAds = std::make_shared<LocalVideoAds>(config);
    set.games = std::make_shared<LocalGames>(config);
    set.social = std::make_shared<LocalSocial>(config);
    set.share = std::make_shared<LocalShare>(config);
    set.review = std::make_shared<LocalReview>(config);
    set.analytics = std::make_shared<LocalAnalytics>();
    set.browser = std::make_shared<LocalBrowser>();
    // Constructing this one already has an effect: it registers the host's ad methods, as far as
    // their switches allow, and its destruction ends that registration.
    set.hostMethods = std::make_shared<LocalHostAds>(config);
    return set;
}

} // namespace plugins
