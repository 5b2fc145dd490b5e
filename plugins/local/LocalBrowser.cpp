/*
 * Asks the host to open an address, tells the player the outcome in a toast and returns that same
 * outcome.
 */
#include "plugins/local/LocalBrowser.h"

#include "engine/platform/HostServices.h"
#include "engine/platform/Platform.h"
#include "plugins/local/Toast.h"

namespace plugins {

bool openInBrowser(const std::string& address) {
    const bool opened = engine::Platform::host().openUrl(address);
    Toast::show(opened ? "Opened in your browser" : "Could not open a browser: " + address);
    return opened;
}

} // namespace plugins
