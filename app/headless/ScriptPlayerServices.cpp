// The service fakes as a script switches them (`service`, ServiceSwitch.h): a rewarded video
// ready, missing or closed early, an interstitial ready or not, the player signed in to the
// games service or not. A video the game shows ends before the next frame, as a network's would
// after the player watched or closed it: the game hears the one outcome every video ends in.
#include "app/headless/ScriptPlayer.h"
#include "plugins/testing/RecordingPlugins.h"

namespace pellora::headless {
namespace {

// The names the game's ad handlers ask for (ColonyHandler, AdmobHandler).
constexpr const char* kVideoZone = "video";
constexpr const char* kInterstitialPlacement = "interstitial";
constexpr const char* kVideoShown = "VideoAds.show(";

} // namespace

void ScriptPlayer::setService(ServiceSwitch value) {
    switch (value) {
    case ServiceSwitch::VideoReady:
    case ServiceSwitch::VideoFail:
        _fakes->videoAds->setStatus(kVideoZone, plugins::VideoAds::kStatusReady);
        _videosFail = value == ServiceSwitch::VideoFail;
        break;
    case ServiceSwitch::VideoNone:
        _fakes->videoAds->setStatus(kVideoZone, 0);
        break;
    case ServiceSwitch::InterstitialReady:
    case ServiceSwitch::InterstitialNone:
        _fakes->placementAds->setAvailable(kInterstitialPlacement,
                                           value == ServiceSwitch::InterstitialReady);
        break;
    case ServiceSwitch::GamesSignedIn:
    case ServiceSwitch::GamesSignedOut:
        _fakes->games->setSignedIn(value == ServiceSwitch::GamesSignedIn);
        _fakes->games->setConnected(value == ServiceSwitch::GamesSignedIn);
        break;
    }
}

void ScriptPlayer::endShownVideos() {
    const std::vector<std::string>& calls = _fakes->log->lines();
    for (; _videoCallsSeen < calls.size(); ++_videoCallsSeen) {
        if (calls[_videoCallsSeen].rfind(kVideoShown, 0) == 0) {
            _fakes->videoAds->reward(kVideoZone, !_videosFail);
        }
    }
}

} // namespace pellora::headless
