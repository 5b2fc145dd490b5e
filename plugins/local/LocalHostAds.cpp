/*
 * Stands in for the host's ad methods by registering handlers with the HostBridge under the host's
 * class path. Calls through the bridge reach these handlers, which show or hide ads with the
 * presenter. The constructor registers and the destructor takes the same methods back, because the
 * handlers point to this object.
 */
#include "plugins/local/LocalHostAds.h"

#include "engine/base/HostBridge.h"
#include "engine/base/Log.h"
#include "plugins/interfaces/HostAds.h"

namespace plugins {

namespace host = host_ads;

LocalHostAds::LocalHostAds(const ServiceConfig& config) : _config(config) {
    // Off is decided once, here: the methods are then not registered at all. Fail still registers
    // them and reports an ad as available, and only show() refuses.
    if (_config.simulation("host.banner") != SimulationSwitch::Off) {
        registerMethod(host::kIsBannerAvailable, host::kBooleanSignature, [] { return true; });
        registerMethod(host::kShowBanner, host::kVoidSignature, [this] {
            show("banner");
            // Void methods return a value only to fit the common handler type; registerMethod
            // drops it.
            return false;
        });
        registerMethod(host::kHideBanner, host::kVoidSignature, [this] {
            _presenter.hideBanner();
            return false;
        });
    }
    if (_config.simulation("host.interstitial") != SimulationSwitch::Off) {
        registerMethod(host::kIsInterstitialAvailable, host::kBooleanSignature,
                       [] { return true; });
        registerMethod(host::kShowInterstitial, host::kVoidSignature, [this] {
            show("interstitial");
            return false;
        });
    }
}

LocalHostAds::~LocalHostAds() {
    for (const auto& [name, signature] : _registered) {
        engine::HostBridge::unregisterStaticMethod(host::kClassPath, name, signature);
    }
}

void LocalHostAds::registerMethod(const char* name, const char* signature,
                                  std::function<bool()> method) {
    // The signature settles the answer's form: a boolean method returns its result, any other an
    // empty Value.
    const bool answers = std::string(signature) == host::kBooleanSignature;
    engine::HostBridge::registerStaticMethod(
        host::kClassPath, name, signature, [method, answers](const engine::ValueVector&) {
            const bool result = method();
            return answers ? engine::Value(result) : engine::Value();
        });
    // Kept for the destructor, which needs both name and signature to unregister.
    _registered.emplace_back(name, signature);
}

void LocalHostAds::show(const std::string& kind) {
    // The kind completes the switch's name, "banner" giving "host.banner", so it must match the
    // names used in the constructor.
    if (_config.simulation("host." + kind) == SimulationSwitch::Fail) {
        engine::logWarning("ads", "the host could not show its %s (switched to fail)",
                           kind.c_str());
        return;
    }
    if (kind == "banner") {
        _presenter.showBanner("Ad · host banner");
    } else {
        // No callback: nothing is reported when the interstitial closes, and the presenter skips
        // an empty one.
        _presenter.showInterstitial("Host interstitial", nullptr);
    }
}

} // namespace plugins
