// The desktop's way to a web page: the host's browser, and a toast that says whether it came
// up ("Opened in your browser") or not, with the address so the player can open it by hand.
#pragma once

#include "plugins/interfaces/Browser.h"

namespace plugins {

// Opens the address through the host and shows the toast; false when the host could not.
bool openInBrowser(const std::string& address);

class LocalBrowser : public Browser {
public:
    void open(const std::string& address) override { openInBrowser(address); }
};

} // namespace plugins
