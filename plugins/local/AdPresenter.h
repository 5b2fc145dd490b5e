// Puts one network's simulated banner and interstitial on the overlay: at most one strip and
// one interstitial of its own at a time.
#pragma once

#include "engine/base/RefPtr.h"
#include "plugins/local/BannerStrip.h"
#include "plugins/local/OverlayModal.h"

#include <functional>
#include <string>

namespace plugins {

class AdPresenter {
public:
    AdPresenter() = default;
    AdPresenter(const AdPresenter&) = delete;
    AdPresenter& operator=(const AdPresenter&) = delete;
    ~AdPresenter();

    // Shows the strip (nothing when it shows already).
    void showBanner(const std::string& caption);
    void hideBanner();
    bool isBannerShown() const;

    // Shows a full-screen ad with a close button (closed too by the back key); onClosed runs
    // once it has gone. Nothing when one shows already.
    void showInterstitial(const std::string& caption, std::function<void()> onClosed);
    void closeInterstitial();
    bool isInterstitialShown() const;

private:
    engine::RefPtr<BannerStrip> _banner;
    engine::RefPtr<OverlayModal> _interstitial;
    std::function<void()> _onClosed;
};

} // namespace plugins
