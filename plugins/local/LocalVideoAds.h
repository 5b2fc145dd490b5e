// The desktop's rewarded video (zone "video"): a full-screen ad with a countdown of
// ServiceConfig::videoSeconds on the scheduler and a close button. Its one reward comes when
// it closes, successful only when the countdown reached 0. Switch "adcolony.video": on (status
// 3), off (status 0), fail (status 3, but showing fails: one log line, a failed reward).
// Without ad simulations (ServiceConfig::adSimulations off) the zone is always ready and every
// show pays at once, with nothing on screen.
#pragma once

#include "engine/base/RefPtr.h"
#include "plugins/interfaces/ServiceConfig.h"
#include "plugins/interfaces/VideoAds.h"
#include "plugins/local/NotificationQueue.h"
#include "plugins/local/OverlayModal.h"

namespace plugins {

class LocalVideoAds : public VideoAds {
public:
    explicit LocalVideoAds(const ServiceConfig& config);
    ~LocalVideoAds() override;

    void init() override {}
    void setListener(VideoAdsListener* listener) override { _listener = listener; }
    int getStatus(const std::string& zone) override;
    void show(const std::string& zone) override;
    void cancel() override;
    bool showsVideo() const override { return _config.adSimulations; }

    bool isPlaying() const { return _screen && _screen->getParent(); }

private:
    void tick(float dt);
    // Takes the screen off and reports its one reward: success when the countdown ran out and
    // the player closed it (not a cancel).
    void finish(bool cancelled);
    void reward(const std::string& zone, bool success);
    std::string countdownText() const;

    ServiceConfig _config;
    VideoAdsListener* _listener = nullptr;
    engine::RefPtr<OverlayModal> _screen;
    std::string _zone;
    double _watchedSeconds = 0.0;
    NotificationQueue _notifications;
};

} // namespace plugins
