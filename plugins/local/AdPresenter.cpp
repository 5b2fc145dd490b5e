/*
 * Puts nodes on the director's overlay and takes them off again. A reference held here keeps each
 * node alive, but its parent decides whether it counts as shown, so after a node is taken off
 * elsewhere the next show call builds a new one.
 */
#include "plugins/local/AdPresenter.h"

#include "engine/director/Director.h"

#include <utility>

namespace plugins {

AdPresenter::~AdPresenter() {
    hideBanner();
    // The modal's handlers capture this presenter, so it is closed before the presenter goes.
    if (_interstitial) {
        _interstitial->close();
    }
}

void AdPresenter::showBanner(const std::string& caption) {
    if (isBannerShown()) {
        return;
    }
    _banner = BannerStrip::create(caption);
    engine::Director::getInstance().getOverlay()->addChild(_banner.get());
}

void AdPresenter::hideBanner() {
    if (_banner) {
        _banner->removeFromParentAndCleanup(true);
        _banner = nullptr;
    }
}

bool AdPresenter::isBannerShown() const {
    // A director reset takes it off without telling us.
    return _banner && _banner->getParent();
}

void AdPresenter::showInterstitial(const std::string& caption, std::function<void()> onClosed) {
    if (isInterstitialShown()) {
        return;
    }
    _onClosed = std::move(onClosed);
    _interstitial = OverlayModal::create(
        OverlayModal::Kind::FullScreenAd, caption, "A full-screen ad between games",
        {{"Close", [this] { closeInterstitial(); }}}, [this] { closeInterstitial(); });
    _interstitial->open();
}

void AdPresenter::closeInterstitial() {
    if (!_interstitial) {
        return;
    }
    // The members are emptied before the callback runs, so a repeated call returns at once and
    // onClosed may itself show the next interstitial.
    engine::RefPtr<OverlayModal> closing = std::move(_interstitial);
    _interstitial = nullptr;
    closing->close();
    if (std::function<void()> onClosed = std::move(_onClosed)) {
        // A moved-from std::function has unspecified content, so it is emptied by hand.
        _onClosed = nullptr;
        onClosed();
    }
}

bool AdPresenter::isInterstitialShown() const {
    return _interstitial && _interstitial->getParent();
}

} // namespace plugins
