/*
 * Routes each ad request to one of three network handlers and limits how often interstitials are
 * tried. Requests to show go through firstReady, while hiding goes to every handler. The handlers
 * are owned by their own classes and the facade keeps plain pointers to them, so destroyInstance
 * drops them together. The pacing state lives outside the facade, in a named stopwatch and a
 * function-local flag.
 */
#include "Classes/services/AdsUtils.h"

#include "Classes/services/AdmobHandler.h"
#include "Classes/services/AdsFbHandler.h"
#include "Classes/services/ColonyHandler.h"
#include "Classes/shell/TimeUtils.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace pellora {

namespace {

// At most one interstitial per minute (µs).
constexpr int64_t kInterstitialSpacing = 60000000;
constexpr const char* kPacingStopwatch = "showInterstitial";

std::unique_ptr<AdsUtils>& instance() {
    static std::unique_ptr<AdsUtils> facade;
    return facade;
}

// Whether the run's first interstitial request has been let through.
bool& firstRequestGranted() {
    static bool granted = false;
    return granted;
}

} // namespace

AdsUtils* AdsUtils::getInstance() {
    std::unique_ptr<AdsUtils>& slot = instance();
    if (!slot) {
        slot.reset(new AdsUtils());
        slot->initialize();
    }
    return slot.get();
}

void AdsUtils::destroyInstance() {
    // The facade goes before the handlers, since its pointers to them would otherwise dangle.
    instance().reset();
    AdmobHandler::destroyInstance();
    AdsFbHandler::destroyInstance();
    ColonyHandler::destroyInstance();
    // The stopwatch is not touched: with the flag cleared, the next request passes whatever time
    // it reads.
    firstRequestGranted() = false;
}

// getInstance calls this once per facade; a further call would append the same handlers again.
void AdsUtils::initialize() {
    _handlers.push_back(AdmobHandler::getInstance());
    _handlers.push_back(AdsFbHandler::getInstance());
    _handlers.push_back(ColonyHandler::getInstance());
}

AdsBase* AdsUtils::firstReady(AdsBase::Type type) const {
    for (AdsBase* handler : _handlers) {
        if (handler->isAvaliable(type)) {
            return handler;
        }
    }
    return nullptr;
}

void AdsUtils::hideEverywhere(AdsBase::Type type) const {
    for (AdsBase* handler : _handlers) {
        handler->hide(type);
    }
}

void AdsUtils::showBanner() {
    if (AdsBase* handler = firstReady(AdsBase::Type::Banner)) {
        handler->show(AdsBase::Type::Banner);
    }
}

void AdsUtils::hideBanner() {
    hideEverywhere(AdsBase::Type::Banner);
}

bool AdsUtils::isAvaliableBanner() {
    return firstReady(AdsBase::Type::Banner) != nullptr;
}

void AdsUtils::showInterstitial() {
    // The time since the last interstitial that passed; the stopwatch starts (at 0) with the
    // run's first request, which is let through regardless.
    int64_t elapsed = TimeUtils::getDeltaMicroseconds(kPacingStopwatch, false);
    if (!firstRequestGranted()) {
        firstRequestGranted() = true;
        // Raised to the limit because a stopwatch that has just started reads 0 and would fail the
        // check below.
        elapsed = kInterstitialSpacing;
    }
    // A request 59 s after the last that passed reads 59000000 and is refused; one at exactly 60 s
    // passes.
    if (elapsed < kInterstitialSpacing) {
        return;
    }
    // Restarted before the networks are asked: a request with none ready still counts.
    TimeUtils::getDeltaMicroseconds(kPacingStopwatch, true);
    if (AdsBase* handler = firstReady(AdsBase::Type::Interstitial)) {
        handler->show(AdsBase::Type::Interstitial);
    }
}

void AdsUtils::hideInterstitial() {
    hideEverywhere(AdsBase::Type::Interstitial);
}

bool AdsUtils::isAvaliableInterstitial() {
    return firstReady(AdsBase::Type::Interstitial) != nullptr;
}

void AdsUtils::showVideo(AdsBase::VideoCallback callback) {
    if (AdsBase* handler = firstReady(AdsBase::Type::Video)) {
        // The callback goes in before show, so an outcome reported during show itself already
        // finds it waiting.
        handler->setVideoCallback(std::move(callback));
        handler->show(AdsBase::Type::Video);
    }
}

void AdsUtils::hideVideo() {
    hideEverywhere(AdsBase::Type::Video);
}

bool AdsUtils::isAvaliableVideo() {
    return firstReady(AdsBase::Type::Video) != nullptr;
}

} // namespace pellora
