// Host services of the browser: links open in a new tab, the clipboard is the browser's (set
// through navigator.clipboard; read back is what the game set, as the browser only reads it
// asynchronously and with the player's permission).
#pragma once

#include "engine/platform/HostServices.h"

namespace platform_web {

class WebHostServices : public engine::HostServices {
public:
    bool openUrl(const std::string& url) override;
    bool setClipboardText(const std::string& text) override;
    std::string getClipboardText() const override { return _clipboard; }

private:
    std::string _clipboard;
};

} // namespace platform_web
