/*
 * Serves banners and interstitials by calling static methods of the host application through the
 * engine's host bridge. Each operation picks a method name by ad kind, checks through hostHas that
 * the host offers it with the expected signature, and only then calls it. Videos have no method
 * here, so they count as unavailable and showing or hiding them does nothing.
 */
#include "Classes/services/AdsFbHandler.h"

#include "engine/base/HostBridge.h"
#include "engine/base/Log.h"
#include "plugins/interfaces/HostAds.h"

#include <memory>

namespace pellora {

namespace host = plugins::host_ads;

namespace {

std::unique_ptr<AdsFbHandler>& instance() {
    static std::unique_ptr<AdsFbHandler> handler;
    return handler;
}

} // namespace

AdsFbHandler* AdsFbHandler::getInstance() {
    std::unique_ptr<AdsFbHandler>& slot = instance();
    if (!slot) {
        slot.reset(new AdsFbHandler());
    }
    return slot.get();
}

void AdsFbHandler::destroyInstance() {
    instance().reset();
}

bool AdsFbHandler::hostHas(const char* method, const char* signature) {
    if (engine::HostBridge::hasStaticMethod(host::kClassPath, method, signature)) {
        return true;
    }
    // insert reports true only for a name not yet in the set, so repeated availability queries log
    // a missing method once. The set belongs to the handler, so a new handler after
    // destroyInstance may log the same name again.
    if (_reportedMissing.insert(method).second) {
        engine::logWarning("ads", "the host has no %s%s; its ads count as not ready", method,
                           signature);
    }
    return false;
}

bool AdsFbHandler::isAvaliable(const Type& type) {
    const char* method = type == Type::Banner         ? host::kIsBannerAvailable
                         : type == Type::Interstitial ? host::kIsInterstitialAvailable
                                                      : nullptr;
    if (!method || !hostHas(method, host::kBooleanSignature)) {
        return false;
    }
    // Starts as false so that the kind counts as not ready unless the call writes an answer.
    bool ready = false;
    engine::HostBridge::callStaticBooleanMethod(host::kClassPath, method, host::kBooleanSignature,
                                                ready);
    return ready;
}

void AdsFbHandler::show(const Type& type) {
    const char* method = type == Type::Banner         ? host::kShowBanner
                         : type == Type::Interstitial ? host::kShowInterstitial
                                                      : nullptr;
    if (method && hostHas(method, host::kVoidSignature)) {
        engine::HostBridge::callStaticVoidMethod(host::kClassPath, method, host::kVoidSignature);
    }
}

void AdsFbHandler::hide(const Type& type) {
    // The host hides its banner only; its interstitials close themselves.
    if (type == Type::Banner && hostHas(host::kHideBanner, host::kVoidSignature)) {
        engine::HostBridge::callStaticVoidMethod(host::kClassPath, host::kHideBanner,
                                                 host::kVoidSignature);
    }
}

} // namespace pellora
