/*
 * Adapts the installed placement ads plug-in to the AdsBase interface. Each call turns the ad kind
 * into a placement name and forwards it, or does nothing when the plug-in or the name is null. The
 * handler sits in a function-local slot that getInstance fills and destroyInstance empties.
 */
#include "Classes/services/AdmobHandler.h"

#include "Classes/shell/PluginUtils.h"

#include <utility>

namespace pellora {

namespace {

std::unique_ptr<AdmobHandler>& instance() {
    static std::unique_ptr<AdmobHandler> handler;
    return handler;
}

// The placement of a kind; null for the video, which this network does not serve.
const char* placementOf(AdsBase::Type type) {
    switch (type) {
    case AdsBase::Type::Banner:
        return "banner";
    case AdsBase::Type::Interstitial:
        return "interstitial";
    case AdsBase::Type::Video:
        break;
    }
    return nullptr;
}

} // namespace

AdmobHandler* AdmobHandler::getInstance() {
    std::unique_ptr<AdmobHandler>& slot = instance();
    if (!slot) {
        // The installed plug-in is read only here, so one installed later is picked up only after
        // destroyInstance.
        slot.reset(new AdmobHandler(PluginUtils::installed().placementAds));
    }
    return slot.get();
}

void AdmobHandler::destroyInstance() {
    instance().reset();
}

AdmobHandler::AdmobHandler(std::shared_ptr<plugins::PlacementAds> ads) : _ads(std::move(ads)) {
    if (_ads) {
        _ads->init();
        _ads->setListener(this);
    }
}

AdmobHandler::~AdmobHandler() {
    if (_ads) {
        // The plug-in is shared and may outlive this handler, so it must not keep a pointer to it.
        _ads->setListener(nullptr);
    }
}

bool AdmobHandler::isAvaliable(const Type& type) {
    const char* placement = placementOf(type);
    return _ads && placement && _ads->isAvailable(placement);
}

void AdmobHandler::show(const Type& type) {
    if (const char* placement = placementOf(type); _ads && placement) {
        _ads->show(placement);
    }
}

void AdmobHandler::hide(const Type& type) {
    if (const char* placement = placementOf(type); _ads && placement) {
        _ads->hide(placement);
    }
}

} // namespace pellora
