// A full set of recording fakes sharing one call log, ready to install
// (PluginUtils::install(fakes.set())); the host's ad methods are registered while it lives.
#pragma once

#include "plugins/interfaces/PluginSet.h"
#include "plugins/testing/CallLog.h"
#include "plugins/testing/RecordingAnalytics.h"
#include "plugins/testing/RecordingGames.h"
#include "plugins/testing/RecordingHostAds.h"
#include "plugins/testing/RecordingPlacementAds.h"
#include "plugins/testing/RecordingPluginLayer.h"
#include "plugins/testing/RecordingReview.h"
#include "plugins/testing/RecordingShare.h"
#include "plugins/testing/RecordingSocial.h"
#include "plugins/testing/RecordingVideoAds.h"

#include <memory>

namespace plugins {

struct RecordingPlugins {
    RecordingPlugins()
        : log(std::make_shared<CallLog>()), layer(std::make_shared<RecordingPluginLayer>(log)),
          placementAds(std::make_shared<RecordingPlacementAds>(log)),
          videoAds(std::make_shared<RecordingVideoAds>(log)),
          games(std::make_shared<RecordingGames>(log)),
          social(std::make_shared<RecordingSocial>(log)),
          share(std::make_shared<RecordingShare>(log)),
          review(std::make_shared<RecordingReview>(log)),
          analytics(std::make_shared<RecordingAnalytics>(log)), hostAds(log) {}

    PluginSet set() const {
        // The host methods are registered by hostAds below for as long as this lives; pages go
        // straight to the host, whose runner keeps them.
        return {layer, placementAds, videoAds,  games,   social,
                share, review,       analytics, nullptr, nullptr};
    }

    std::shared_ptr<CallLog> log;
    std::shared_ptr<RecordingPluginLayer> layer;
    std::shared_ptr<RecordingPlacementAds> placementAds;
    std::shared_ptr<RecordingVideoAds> videoAds;
    std::shared_ptr<RecordingGames> games;
    std::shared_ptr<RecordingSocial> social;
    std::shared_ptr<RecordingShare> share;
    std::shared_ptr<RecordingReview> review;
    std::shared_ptr<RecordingAnalytics> analytics;
    RecordingHostAds hostAds;
};

} // namespace plugins
