// The host application's five ad methods for tests, registered in engine::HostBridge while the
// object lives. Each call is logged as HostAds.<method>(); the test sets whether the host's
// banner and interstitial are ready, or takes a method away or registers it under another
// signature to play a host that lacks it.
#pragma once

#include "plugins/testing/CallLog.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plugins {

class RecordingHostAds {
public:
    explicit RecordingHostAds(std::shared_ptr<CallLog> log);
    ~RecordingHostAds();
    RecordingHostAds(const RecordingHostAds&) = delete;
    RecordingHostAds& operator=(const RecordingHostAds&) = delete;

    void setBannerAvailable(bool ready) { _bannerReady = ready; }
    void setInterstitialAvailable(bool ready) { _interstitialReady = ready; }
    // The host no longer offers the method (under its right signature).
    void remove(const std::string& method);
    // The host offers the method under another signature only.
    void registerWithSignature(const std::string& method, const std::string& signature);

private:
    void registerMethod(const std::string& method, const std::string& signature);

    std::shared_ptr<CallLog> _log;
    bool _bannerReady = false;
    bool _interstitialReady = false;
    // (method, signature) pairs registered now.
    std::vector<std::pair<std::string, std::string>> _registered;
};

} // namespace plugins
