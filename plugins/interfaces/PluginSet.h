// One implementation of each service, installed together at start (PluginUtils::install):
// the desktop's simulations, a phone's services, or tests' recording fakes. A null entry:
// that service is absent and its facade does nothing.
#pragma once

#include "plugins/interfaces/AnalyticsPlugin.h"
#include "plugins/interfaces/Browser.h"
#include "plugins/interfaces/Games.h"
#include "plugins/interfaces/PlacementAds.h"
#include "plugins/interfaces/PluginLayer.h"
#include "plugins/interfaces/Review.h"
#include "plugins/interfaces/Share.h"
#include "plugins/interfaces/Social.h"
#include "plugins/interfaces/VideoAds.h"

#include <memory>

namespace plugins {

struct PluginSet {
    std::shared_ptr<PluginLayer> layer;
    std::shared_ptr<PlacementAds> placementAds;
    std::shared_ptr<VideoAds> videoAds;
    std::shared_ptr<Games> games;
    std::shared_ptr<Social> social;
    std::shared_ptr<Share> share;
    std::shared_ptr<Review> review;
    std::shared_ptr<AnalyticsPlugin> analytics;
    // What serves the host application's static methods (the desktop's simulation of them),
    // kept registered while the set is installed; null on a phone, whose host has its own.
    std::shared_ptr<void> hostMethods;
    // Null: pages go straight to the host's browser, with no word to the player.
    std::shared_ptr<Browser> browser;
};

} // namespace plugins
