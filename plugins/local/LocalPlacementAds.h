// The desktop's banners and interstitials of the placement network, drawn on the overlay.
// Switches "admob.banner" and "admob.interstitial": on (ready), off (never ready), fail
// (ready, but showing fails: one log line, nothing shown, the failure notification).
#pragma once

#include "plugins/interfaces/PlacementAds.h"
#include "plugins/interfaces/ServiceConfig.h"
#include "plugins/local/AdPresenter.h"
#include "plugins/local/NotificationQueue.h"

namespace plugins {

class LocalPlacementAds : public PlacementAds {
public:
    explicit LocalPlacementAds(const ServiceConfig& config);

    void init() override {}
    void setListener(PlacementAdsListener* listener) override { _listener = listener; }
    bool isAvailable(const std::string& placement) override;
    void show(const std::string& placement) override;
    void hide(const std::string& placement) override;

    const AdPresenter& presenter() const { return _presenter; }

private:
    SimulationSwitch switchOf(const std::string& placement) const;
    void notify(void (PlacementAdsListener::*notification)(const std::string&),
                const std::string& placement);

    ServiceConfig _config;
    PlacementAdsListener* _listener = nullptr;
    AdPresenter _presenter;
    NotificationQueue _notifications;
};

} // namespace plugins
