// Banner and interstitial ads for tests: every call is logged; the test sets which placements
// are ready and sends the listener's notifications itself.
#pragma once

#include "plugins/interfaces/PlacementAds.h"
#include "plugins/testing/CallLog.h"

#include <memory>
#include <set>
#include <string>

namespace plugins {

class RecordingPlacementAds : public PlacementAds {
public:
    explicit RecordingPlacementAds(std::shared_ptr<CallLog> log) : _log(std::move(log)) {}

    void init() override { _log->add("PlacementAds", "init"); }
    void setListener(PlacementAdsListener* listener) override {
        _listener = listener;
        if (listener) { // clearing it (a facade going away) is not a call worth a line
            _log->add("PlacementAds", "setListener");
        }
    }
    bool isAvailable(const std::string& placement) override {
        _log->add("PlacementAds", "isAvailable", placement);
        return _ready.count(placement) != 0;
    }
    void show(const std::string& placement) override {
        _log->add("PlacementAds", "show", placement);
    }
    void hide(const std::string& placement) override {
        _log->add("PlacementAds", "hide", placement);
    }

    // Nothing is ready until the test says so.
    void setAvailable(const std::string& placement, bool ready) {
        if (ready) {
            _ready.insert(placement);
        } else {
            _ready.erase(placement);
        }
    }
    PlacementAdsListener* listener() const { return _listener; }

private:
    std::shared_ptr<CallLog> _log;
    std::set<std::string> _ready;
    PlacementAdsListener* _listener = nullptr;
};

} // namespace plugins
