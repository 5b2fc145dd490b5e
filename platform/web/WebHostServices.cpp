// platform_web::WebHostServices: window.open and navigator.clipboard.
#include "platform/web/WebHostServices.h"

#include "platform/web/WebBridge.h"

namespace platform_web {

bool WebHostServices::openUrl(const std::string& url) {
    return pelloraWebOpenUrl(url.c_str()) != 0;
}

bool WebHostServices::setClipboardText(const std::string& text) {
    if (pelloraWebSetClipboard(text.c_str()) == 0) {
        return false;
    }
    // Stored only once the page has accepted the text, so after a failure getClipboardText still
    // returns the text set before.
    _clipboard = text;
    return true;
}

} // namespace platform_web
