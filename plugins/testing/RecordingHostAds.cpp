#include "plugins/testing/RecordingHostAds.h"

#include "engine/base/HostBridge.h"
#include "plugins/interfaces/HostAds.h"

namespace plugins {

namespace {

const char* const kMethods[] = {host_ads::kIsBannerAvailable, host_ads::kIsInterstitialAvailable,
                                host_ads::kShowBanner, host_ads::kShowInterstitial,
                                host_ads::kHideBanner};

// The two availability questions return a boolean; every other name gets the void signature.
const char* signatureOf(const std::string& method) {
    return method == host_ads::kIsBannerAvailable || method == host_ads::kIsInterstitialAvailable
               ? host_ads::kBooleanSignature
               : host_ads::kVoidSignature;
}

} // namespace

RecordingHostAds::RecordingHostAds(std::shared_ptr<CallLog> log) : _log(std::move(log)) {
    for (const char* method : kMethods) {
        registerMethod(method, signatureOf(method));
    }
}

// The registered handlers hold a bare pointer to this object, so they must leave the bridge before
// it goes.
RecordingHostAds::~RecordingHostAds() {
    for (const auto& [method, signature] : _registered) {
        engine::HostBridge::unregisterStaticMethod(host_ads::kClassPath, method, signature);
    }
}

void RecordingHostAds::remove(const std::string& method) {
    for (auto each = _registered.begin(); each != _registered.end();) {
        if (each->first == method) {
            // The bridge entry is addressed by method and signature together, so the stored
            // signature is used before the pair is erased.
            engine::HostBridge::unregisterStaticMethod(host_ads::kClassPath, method, each->second);
            each = _registered.erase(each);
        } else {
            ++each;
        }
    }
}

void RecordingHostAds::registerWithSignature(const std::string& method,
                                             const std::string& signature) {
    // Without this the method would stay listed under its earlier signature as well as the new
    // one.
    remove(method);
    registerMethod(method, signature);
}

void RecordingHostAds::registerMethod(const std::string& method, const std::string& signature) {
    _registered.emplace_back(method, signature);
    engine::HostBridge::registerStaticMethod(host_ads::kClassPath, method, signature,
                                             [this, method](const engine::ValueVector&) {
                                                 _log->add("HostAds", method.c_str());
                                                 // The answer depends on the name alone, so a method
                                                 // registered under another signature still returns
                                                 // the same kind of value.
                                                 if (method == host_ads::kIsBannerAvailable) {
                                                     return engine::Value(_bannerReady);
                                                 }
                                                 if (method == host_ads::kIsInterstitialAvailable) {
                                                     return engine::Value(_interstitialReady);
                                                 }
                                                 return engine::Value();
                                             });
}

} // namespace plugins
