// Rewarded videos by zone name ("video"). A zone is ready to play when getStatus reports
// kStatusReady; other values are the network's (loading, off, ...).
//
// Every video shown ends in exactly one onReward, with success false when it was closed
// early, failed to play or was cancelled. Notifications never come from inside the call that
// caused them, and setListener replaces the previous listener.
#pragma once

#include <string>

namespace plugins {

class VideoAdsListener {
public:
    virtual ~VideoAdsListener() = default;
    virtual void onVideoStarted(const std::string& zone) = 0;
    virtual void onAvailabilityChanged(const std::string& zone, bool available) = 0;
    virtual void onVideoFinished(const std::string& zone) = 0;
    // currency and amount: what the network pays per view (the game ignores them).
    virtual void onReward(const std::string& zone, const std::string& currency, int amount,
                          bool success) = 0;
};

class VideoAds {
public:
    static constexpr int kStatusReady = 3;

    virtual ~VideoAds() = default;
    virtual void init() = 0;
    virtual void setListener(VideoAdsListener* listener) = 0;
    virtual int getStatus(const std::string& zone) = 0;
    virtual void show(const std::string& zone) = 0;
    // Stops the video that plays (its reward reports failure); nothing when none plays.
    virtual void cancel() = 0;
    // False when a reward comes at once without a video to watch (a build with no video
    // network), so the offers ask without mentioning one.
    virtual bool showsVideo() const { return true; }
};

} // namespace plugins
