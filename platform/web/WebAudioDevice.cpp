// platform_web::WebAudioDevice: calls into the page's WebAudio graph.
#include "platform/web/WebAudioDevice.h"

#include "platform/web/WebBridge.h"

namespace platform_web {

// Effects and music are preloaded through the same page call with nothing but the path, so the
// page is not told here which of the two a file will serve as.
void WebAudioDevice::preloadEffect(const std::string& fullPath) {
    pelloraWebAudioLoad(fullPath.c_str());
}

void WebAudioDevice::playEffect(const std::string& fullPath, float pitch, float pan, float gain) {
    pelloraWebAudioEffect(fullPath.c_str(), pitch, pan, gain);
}

void WebAudioDevice::preloadMusic(const std::string& fullPath) {
    pelloraWebAudioLoad(fullPath.c_str());
}

void WebAudioDevice::playMusic(const std::string& fullPath, bool loop) {
    pelloraWebAudioMusic(fullPath.c_str(), loop ? 1 : 0);
}

// Pause, resume and stop are one page call that differs only in the state number, which must stay
// in step with the list in WebBridge.h.
void WebAudioDevice::pauseMusic() {
    pelloraWebAudioMusicState(0);
}
void WebAudioDevice::resumeMusic() {
    pelloraWebAudioMusicState(1);
}
void WebAudioDevice::stopMusic() {
    pelloraWebAudioMusicState(2);
}

} // namespace platform_web
