// Opening links and the clipboard through SDL. The clipboard needs SDL's video subsystem,
// which the application starts before it installs these services.
#pragma once

#include "engine/platform/HostServices.h"

namespace platform_sdl {

class SdlHostServices : public engine::HostServices {
public:
    // Hands the address to the desktop's browser (SDL_OpenURL); false when it refuses.
    bool openUrl(const std::string& url) override;
    bool setClipboardText(const std::string& text) override;
    // Empty when the clipboard holds no text.
    std::string getClipboardText() const override;
};

} // namespace platform_sdl
