// Banners and interstitials of the placement ads network (placements "banner" and
// "interstitial"). Its banner notifications are ignored: availability is asked when needed.
#pragma once

#include "Classes/services/AdsBase.h"
#include "plugins/interfaces/PlacementAds.h"

#include <memory>

namespace pellora {

class AdmobHandler : public AdsBase, public plugins::PlacementAdsListener {
public:
    // The one handler; the first call gets the installed plug-in ready and listens to it.
    static AdmobHandler* getInstance();
    // Drops the handler (a new run, tests); the next getInstance sets up again.
    static void destroyInstance();
    ~AdmobHandler() override;

    bool isAvaliable(const Type& type) override;
    void show(const Type& type) override;
    void hide(const Type& type) override;

    void onAdReceived(const std::string&) override {}
    void onAdFailedToReceive(const std::string&, const std::string&) override {}
    void onWillPresentScreen(const std::string&) override {}
    void onWillDismissScreen(const std::string&) override {}
    void onDidDismissScreen(const std::string&) override {}
    void onWillLeaveApplication(const std::string&) override {}

private:
    explicit AdmobHandler(std::shared_ptr<plugins::PlacementAds> ads);

    std::shared_ptr<plugins::PlacementAds> _ads; // null: no network installed
};

} // namespace pellora
