#include "Classes/shell/Texts.h"

#include "Classes/shell/PluginUtils.h"
#include "plugins/interfaces/VideoAds.h"

namespace pellora::texts {

namespace {

// True unless the installed video service grants rewards without a video; with none installed
// there is no offer to word, and the wording stays the one with a video.
bool rewardsShowVideo() {
    const auto& videos = PluginUtils::installed().videoAds;
    return !videos || videos->showsVideo();
}

} // namespace

std::string levelButton(int level) {
    return "LEVEL " + std::to_string(level);
}

std::string skipLevelOffer() {
    return rewardsShowVideo() ? "WATCH A VIDEO TO SKIP THIS LEVEL?" : "SKIP THIS LEVEL?";
}

std::string pushUpOffer() {
    return rewardsShowVideo() ? "WATCH A VIDEO TO PUSH THEM UP?" : "PUSH THEM UP?";
}

} // namespace pellora::texts
