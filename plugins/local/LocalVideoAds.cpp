/*
 * Simulates a rewarded video as a full-screen modal whose countdown text is refreshed by a
 * scheduled tick. show either refuses, pays at once when ad simulations are off, or opens the
 * screen; the close button, the back key and cancel all end in finish. Listener calls are queued,
 * in the order started, finished, reward.
 */
#include "plugins/local/LocalVideoAds.h"

#include "engine/base/Log.h"

#include <cmath>

namespace plugins {

namespace {

constexpr const char* kZone = "video";
// What a view pays on the desktop (the game ignores it).
constexpr const char* kCurrency = "coins";
constexpr int kAmount = 1;
// Frame times add up in float; a countdown this close to its end has ended (seconds).
constexpr double kTolerance = 1e-4;

} // namespace

LocalVideoAds::LocalVideoAds(const ServiceConfig& config) : _config(config) {}

// The open screen's callbacks point at this object and its freeze holds the game, so it must not
// outlive the plug-in.
LocalVideoAds::~LocalVideoAds() {
    if (_screen) {
        _screen->close();
    }
}

int LocalVideoAds::getStatus(const std::string& zone) {
    if (zone != kZone) {
        return 0;
    }
    // Without ad simulations every offer is granted, so the zone is always ready.
    const bool off =
        _config.adSimulations && _config.simulation("adcolony.video") == SimulationSwitch::Off;
    return off ? 0 : kStatusReady;
}

void LocalVideoAds::show(const std::string& zone) {
    if (isPlaying()) {
        engine::logWarning("ads", "a video plays already; the second one is not shown");
        // A refused show is still answered, with a failed reward.
        reward(zone, false);
        return;
    }
    if (!_config.adSimulations) {
        _notifications.post([this, zone] {
            if (_listener) {
                _listener->onVideoStarted(zone);
                _listener->onVideoFinished(zone);
            }
        });
        reward(zone, true);
        return;
    }
    // An unknown zone has status 0, so it ends here as well.
    if (getStatus(zone) != kStatusReady ||
        _config.simulation("adcolony.video") == SimulationSwitch::Fail) {
        engine::logWarning("ads", "the video network could not play zone %s", zone.c_str());
        reward(zone, false);
        return;
    }
    _zone = zone;
    _watchedSeconds = 0.0;
    _screen =
        OverlayModal::create(OverlayModal::Kind::FullScreenAd, "Rewarded video", countdownText(),
                             {{"Close", [this] { finish(false); }}}, [this] { finish(false); });
    _screen->schedule([this](float dt) { tick(dt); }, 0.0f, "countdown");
    _screen->open();
    _notifications.post([this, zone] {
        if (_listener) {
            _listener->onVideoStarted(zone);
        }
    });
}

void LocalVideoAds::cancel() {
    if (isPlaying()) {
        finish(true);
    }
}

void LocalVideoAds::tick(float dt) {
    _watchedSeconds += dt;
    _screen->setText(countdownText());
}

std::string LocalVideoAds::countdownText() const {
    const double left = _config.videoSeconds - _watchedSeconds;
    if (left <= kTolerance) {
        return "Reward earned: close to collect it";
    }
    // Rounds up, so the last second reads 1, not 0. The tolerance absorbs float drift: with
    // 3.00005 s left, ceil(2.99995) gives 3 where the bare value would give 4.
    return "Reward in " + std::to_string(static_cast<int>(std::ceil(left - kTolerance))) + " s";
}

void LocalVideoAds::finish(bool cancelled) {
    if (!_screen) {
        return;
    }
    // The same tolerance as in countdownText, so the reward agrees with the text on screen. A
    // cancel fails even after the full countdown.
    const bool watched = !cancelled && _watchedSeconds >= _config.videoSeconds - kTolerance;
    // finish can run from the screen's own button or back action. The local reference keeps the
    // screen alive through close, and the emptied member makes a second finish return without
    // another reward.
    engine::RefPtr<OverlayModal> screen = std::move(_screen);
    _screen = nullptr;
    screen->close();
    const std::string zone = _zone;
    _notifications.post([this, zone] {
        if (_listener) {
            _listener->onVideoFinished(zone);
        }
    });
    reward(zone, watched);
}

void LocalVideoAds::reward(const std::string& zone, bool success) {
    _notifications.post([this, zone, success] {
        if (_listener) {
            _listener->onReward(zone, kCurrency, kAmount, success);
        }
    });
}

} // namespace plugins
