#include "Classes/services/AdsBase.h"

#include "engine/base/Log.h"

#include <utility>

namespace pellora {

void AdsBase::setVideoCallback(VideoCallback callback) {
    _videoCallback = std::move(callback);
}

void AdsBase::deliverVideoOutcome(bool success) {
    if (!_videoCallback) {
        engine::logWarning("ads", "a video outcome (%s) came with no callback waiting; dropped",
                           success ? "rewarded" : "not rewarded");
        return;
    }
    // Taken out first: the callback may start the next video, and whatever it holds goes
    // when it returns.
    VideoCallback callback = std::move(_videoCallback);
    _videoCallback = nullptr;
    callback(success);
}

} // namespace pellora
