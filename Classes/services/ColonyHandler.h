// Rewarded videos of the video network (zone "video"): ready only at status 3. Its reward
// notification for that zone hands the outcome to the waiting callback; the other
// notifications are ignored.
#pragma once

#include "Classes/services/AdsBase.h"
#include "plugins/interfaces/VideoAds.h"

#include <memory>
#include <string>

namespace pellora {

class ColonyHandler : public AdsBase, public plugins::VideoAdsListener {
public:
    static ColonyHandler* getInstance();
    static void destroyInstance();
    ~ColonyHandler() override;

    bool isAvaliable(const Type& type) override;
    void show(const Type& type) override;
    void hide(const Type& type) override;

    void onVideoStarted(const std::string&) override {}
    void onAvailabilityChanged(const std::string&, bool) override {}
    void onVideoFinished(const std::string&) override {}
    void onReward(const std::string& zone, const std::string& currency, int amount,
                  bool success) override;

private:
    explicit ColonyHandler(std::shared_ptr<plugins::VideoAds> videos);

    std::shared_ptr<plugins::VideoAds> _videos; // null: no network installed
};

} // namespace pellora
