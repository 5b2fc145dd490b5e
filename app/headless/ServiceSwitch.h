// The switches of the scripted player's service fakes, which a script sets with `service` and a
// record keeps: whether a rewarded video is ready (and then watched to its end or closed before
// it), whether an interstitial is ready, and whether the player is signed in to the games
// service. Until a script says otherwise nothing is ready and nobody is signed in.
//
//   service video ready|none|fail          (fail: the video shows and is closed early)
//   service interstitial ready|none
//   service games signed-in|signed-out
#pragma once

#include <optional>
#include <string>

namespace pellora::headless {

enum class ServiceSwitch {
    VideoReady,
    VideoNone,
    VideoFail,
    InterstitialReady,
    InterstitialNone,
    GamesSignedIn,
    GamesSignedOut,
};

// "video ready": the switch's two words, as scripts and records write them.
std::string serviceSwitchWords(ServiceSwitch value);
// The switch the service and state words name, or nothing.
std::optional<ServiceSwitch> readServiceSwitch(const std::string& service,
                                               const std::string& state);

// The usage line of the command.
constexpr const char* kServiceUsage =
    "service video ready|none|fail | interstitial ready|none | games signed-in|signed-out";

} // namespace pellora::headless
