// One ad network as the ads facade sees it: whether an ad of a kind is ready, showing and
// hiding it, and the callback that hears how a rewarded video ended.
#pragma once

#include <cstdint>
#include <functional>

namespace pellora {

class AdsBase {
public:
    enum class Type : int32_t { Banner = 0, Interstitial = 1, Video = 2 };
    using VideoCallback = std::function<void(bool success)>;

    virtual ~AdsBase() = default;

    virtual bool isAvaliable(const Type& type) = 0;
    virtual void show(const Type& type) = 0;
    virtual void hide(const Type& type) = 0;

    // Waits for the outcome of the next rewarded video, in place of any callback waiting.
    void setVideoCallback(VideoCallback callback);

protected:
    // Hands a video's outcome to the waiting callback and lets go of it, so each video pays
    // at most once and what the callback held (a popup, say) is released right after. An
    // outcome with no callback waiting (a late or repeated reward) is logged and dropped.
    void deliverVideoOutcome(bool success);

private:
    VideoCallback _videoCallback;
};

} // namespace pellora
