// The one ads facade the screens call. It asks the networks in a fixed order — the placement
// network, the host application, the video network — and the first that has the kind ready
// serves it; the others are not asked. A network that then fails to show is not followed by
// another. Interstitials are paced: the first request of a run passes, later ones only when
// at least 60 s have gone by since the last that passed.
#pragma once

#include "Classes/services/AdsBase.h"

#include <vector>

namespace pellora {

class AdsUtils {
public:
    // The one facade; the first call makes the three network handlers.
    static AdsUtils* getInstance();
    // Drops the facade, its handlers and the pacing (a new run, tests).
    static void destroyInstance();

    // Appends the handlers in their order.
    void initialize();

    void showBanner();
    // Every network hides its banner, whichever shows one.
    void hideBanner();
    bool isAvaliableBanner();

    void showInterstitial();
    void hideInterstitial();
    bool isAvaliableInterstitial();

    // The first network with a video ready gets the callback and shows it; with none ready
    // nothing happens and the callback is never called. Otherwise the callback is called
    // once, with true only when the video was watched to the end.
    void showVideo(AdsBase::VideoCallback callback);
    void hideVideo();
    bool isAvaliableVideo();

private:
    AdsUtils() = default;
    // The first handler with the kind ready, or null.
    AdsBase* firstReady(AdsBase::Type type) const;
    void hideEverywhere(AdsBase::Type type) const;

    std::vector<AdsBase*> _handlers;
};

} // namespace pellora
