// Opening links and the clipboard through SDL. The clipboard needs SDL's video subsystem,
// which the application starts before it installs these services.
#pragma once

#include "engine/platform/HostServices.h"

#include <sys/types.h>
#include <vector>

namespace platform_sdl {

class SdlHostServices : public engine::HostServices {
public:
    ~SdlHostServices() override;

    // Hands the address to the desktop's opener of links (xdg-open, which starts the browser),
    // with its output kept out of the game's log; false when it cannot be started or reports
    // failure within 1.5 s (the game waits that long at most).
    bool openUrl(const std::string& url) override;
    bool setClipboardText(const std::string& text) override;
    // Empty when the clipboard holds no text.
    std::string getClipboardText() const override;

private:
    // Collects the openers that have ended since they were left starting a browser.
    void reapOpeners();

    std::vector<pid_t> _openers;
};

} // namespace platform_sdl
