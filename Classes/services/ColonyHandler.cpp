/*
 * Adapts the video ads plug-in to the AdsBase interface for the Video kind; other kinds are
 * unavailable and their calls do nothing. A video starts in show, and its outcome comes back
 * through onReward, which passes it to the callback set beforehand with setVideoCallback. The
 * plug-in is taken once, when getInstance makes the handler.
 */
#include "Classes/services/ColonyHandler.h"

#include "Classes/shell/PluginUtils.h"

#include <utility>

namespace pellora {

namespace {

constexpr const char* kZone = "video";

std::unique_ptr<ColonyHandler>& instance() {
    static std::unique_ptr<ColonyHandler> handler;
    return handler;
}

} // namespace

ColonyHandler* ColonyHandler::getInstance() {
    std::unique_ptr<ColonyHandler>& slot = instance();
    if (!slot) {
        slot.reset(new ColonyHandler(PluginUtils::installed().videoAds));
    }
    return slot.get();
}

void ColonyHandler::destroyInstance() {
    instance().reset();
}

ColonyHandler::ColonyHandler(std::shared_ptr<plugins::VideoAds> videos)
    : _videos(std::move(videos)) {
    if (_videos) {
        _videos->init();
        _videos->setListener(this);
    }
}

ColonyHandler::~ColonyHandler() {
    if (_videos) {
        // The shared plug-in may outlive the handler and must not notify a destroyed listener.
        _videos->setListener(nullptr);
    }
}

bool ColonyHandler::isAvaliable(const Type& type) {
    return type == Type::Video && _videos &&
           _videos->getStatus(kZone) == plugins::VideoAds::kStatusReady;
}

void ColonyHandler::show(const Type& type) {
    if (type == Type::Video && _videos) {
        _videos->show(kZone);
    }
}

void ColonyHandler::hide(const Type& type) {
    if (type == Type::Video && _videos) {
        _videos->cancel();
    }
}

void ColonyHandler::onReward(const std::string& zone, const std::string&, int, bool success) {
    // A reward for another zone must not use up the waiting callback.
    if (zone == kZone) {
        deliverVideoOutcome(success);
    }
}

} // namespace pellora
