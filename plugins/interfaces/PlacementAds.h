// Banner and interstitial ads by placement name ("banner", "interstitial"); the network's own
// unit ids behind those names are the implementation's configuration.
//
// Notifications never come from inside the call that caused them (at the earliest, the next
// frame), and setListener replaces the previous listener.
#pragma once

#include <string>

namespace plugins {

class PlacementAdsListener {
public:
    virtual ~PlacementAdsListener() = default;
    // The six notifications of a banner view.
    virtual void onAdReceived(const std::string& placement) = 0;
    virtual void onAdFailedToReceive(const std::string& placement, const std::string& error) = 0;
    virtual void onWillPresentScreen(const std::string& placement) = 0;
    virtual void onWillDismissScreen(const std::string& placement) = 0;
    virtual void onDidDismissScreen(const std::string& placement) = 0;
    virtual void onWillLeaveApplication(const std::string& placement) = 0;
};

class PlacementAds {
public:
    virtual ~PlacementAds() = default;
    virtual void init() = 0;
    // Not owned; null: no listener. The listener must outlive its registration.
    virtual void setListener(PlacementAdsListener* listener) = 0;
    // Whether an ad of the placement is loaded and can be shown now.
    virtual bool isAvailable(const std::string& placement) = 0;
    virtual void show(const std::string& placement) = 0;
    virtual void hide(const std::string& placement) = 0;
};

} // namespace plugins
