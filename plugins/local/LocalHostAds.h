// The host application's five ad methods on the desktop, registered in engine::HostBridge
// while this object lives: its banner and interstitial are drawn on the overlay like the
// placement network's. Switches "host.banner" and "host.interstitial": off leaves that
// kind's methods unregistered (the host lacks them), fail reports ready but shows nothing.
#pragma once

#include "plugins/interfaces/ServiceConfig.h"
#include "plugins/local/AdPresenter.h"

#include <string>
#include <utility>
#include <vector>

namespace plugins {

class LocalHostAds {
public:
    explicit LocalHostAds(const ServiceConfig& config);
    ~LocalHostAds();
    LocalHostAds(const LocalHostAds&) = delete;
    LocalHostAds& operator=(const LocalHostAds&) = delete;

    const AdPresenter& presenter() const { return _presenter; }

private:
    void registerMethod(const char* name, const char* signature, std::function<bool()> method);
    void show(const std::string& kind);

    ServiceConfig _config;
    AdPresenter _presenter;
    std::vector<std::pair<std::string, std::string>> _registered; // (name, signature)
};

} // namespace plugins
