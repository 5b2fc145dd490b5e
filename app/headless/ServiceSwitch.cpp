/*
 * Translates service switches to their two words and back through one table, searched from the top
 * in both directions. A value without a row would come out as empty text, and its words would be
 * read as nothing, so a new enumerator needs its row here.
 */
#include "app/headless/ServiceSwitch.h"

namespace pellora::headless {
namespace {

struct Words {
    ServiceSwitch value;
    const char* service;
    const char* state;
};

constexpr Words kSwitches[] = {
    {ServiceSwitch::VideoReady, "video", "ready"},
    {ServiceSwitch::VideoNone, "video", "none"},
    {ServiceSwitch::VideoFail, "video", "fail"},
    {ServiceSwitch::InterstitialReady, "interstitial", "ready"},
    {ServiceSwitch::InterstitialNone, "interstitial", "none"},
    {ServiceSwitch::GamesSignedIn, "games", "signed-in"},
    {ServiceSwitch::GamesSignedOut, "games", "signed-out"},
};

} // namespace

std::string serviceSwitchWords(ServiceSwitch value) {
    for (const Words& words : kSwitches) {
        if (words.value == value) {
            return std::string(words.service) + " " + words.state;
        }
    }
    return "";
}

std::optional<ServiceSwitch> readServiceSwitch(const std::string& service,
                                               const std::string& state) {
    for (const Words& words : kSwitches) {
        // Both words must match one row exactly, case included: "video" with "signed-in" finds
        // none.
        if (service == words.service && state == words.state) {
            return words.value;
        }
    }
    return std::nullopt;
}

} // namespace pellora::headless
