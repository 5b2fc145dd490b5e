// Rewarded videos for tests: every call is logged; the test sets each zone's status and sends
// the notifications (a reward, late or repeated ones included) itself.
#pragma once

#include "plugins/interfaces/VideoAds.h"
#include "plugins/testing/CallLog.h"

#include <map>
#include <memory>
#include <string>

namespace plugins {

class RecordingVideoAds : public VideoAds {
public:
    explicit RecordingVideoAds(std::shared_ptr<CallLog> log) : _log(std::move(log)) {}

    void init() override { _log->add("VideoAds", "init"); }
    void setListener(VideoAdsListener* listener) override {
        _listener = listener;
        if (listener) { // clearing it (a facade going away) is not a call worth a line
            _log->add("VideoAds", "setListener");
        }
    }
    int getStatus(const std::string& zone) override {
        _log->add("VideoAds", "getStatus", zone);
        const auto found = _status.find(zone);
        return found == _status.end() ? 0 : found->second;
    }
    void show(const std::string& zone) override { _log->add("VideoAds", "show", zone); }
    void cancel() override { _log->add("VideoAds", "cancel"); }

    // 0 (nothing loaded) until the test sets another; kStatusReady is ready.
    void setStatus(const std::string& zone, int status) { _status[zone] = status; }
    VideoAdsListener* listener() const { return _listener; }
    // Sends the reward notification, as the network does when a video ends.
    void reward(const std::string& zone, bool success, const std::string& currency = "coins",
                int amount = 1) {
        if (_listener) {
            _listener->onReward(zone, currency, amount, success);
        }
    }

private:
    std::shared_ptr<CallLog> _log;
    std::map<std::string, int> _status;
    VideoAdsListener* _listener = nullptr;
};

} // namespace plugins
