/*
 * Turns requests for the placements "banner" and "interstitial" into drawings by the presenter and
 * into listener calls that go through the notification queue. show() reads the placement's switch
 * first: On draws, and both other states end in a failure notification. The listener is looked up
 * when a notification runs, not when it is posted, so one set in between gets the call.
 */
#include "plugins/local/LocalPlacementAds.h"

#include "engine/base/Log.h"

namespace plugins {

LocalPlacementAds::LocalPlacementAds(const ServiceConfig& config) : _config(config) {}

// A name other than the two known ones counts as Off before the configuration is asked.
SimulationSwitch LocalPlacementAds::switchOf(const std::string& placement) const {
    if (placement != "banner" && placement != "interstitial") {
        return SimulationSwitch::Off;
    }
    return _config.simulation("admob." + placement);
}

bool LocalPlacementAds::isAvailable(const std::string& placement) {
    return switchOf(placement) != SimulationSwitch::Off;
}

void LocalPlacementAds::notify(void (PlacementAdsListener::*notification)(const std::string&),
                               const std::string& placement) {
    _notifications.post([this, notification, placement] {
        if (_listener) {
            (_listener->*notification)(placement);
        }
    });
}

void LocalPlacementAds::show(const std::string& placement) {
    const SimulationSwitch state = switchOf(placement);
    if (state != SimulationSwitch::On) {
        engine::logWarning("ads", "the placement network could not show its %s (%s)",
                           placement.c_str(),
                           state == SimulationSwitch::Fail ? "switched to fail" : "not ready");
        // Posted directly, because notify() takes only notifications whose single argument is the
        // placement.
        _notifications.post([this, placement] {
            if (_listener) {
                _listener->onAdFailedToReceive(placement, "no fill");
            }
        });
        return;
    }
    if (placement == "banner") {
        _presenter.showBanner("Ad · placement banner");
        notify(&PlacementAdsListener::onAdReceived, placement);
        return;
    }
    // Both dismissal notices wait for the callback handed to the presenter; the queue then keeps
    // them in the order posted here.
    _presenter.showInterstitial("Interstitial ad", [this, placement] {
        notify(&PlacementAdsListener::onWillDismissScreen, placement);
        notify(&PlacementAdsListener::onDidDismissScreen, placement);
    });
    notify(&PlacementAdsListener::onWillPresentScreen, placement);
}

void LocalPlacementAds::hide(const std::string& placement) {
    if (placement == "banner") {
        _presenter.hideBanner();
    } else if (placement == "interstitial") {
        _presenter.closeInterstitial();
    }
}

} // namespace plugins
