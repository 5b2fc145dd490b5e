// What the host offers around the game: opening a link, the clipboard.
#pragma once

#include <string>

namespace engine {

class HostServices {
public:
    virtual ~HostServices() = default;
    // Opens the address in the host's browser or store; false when that is not possible.
    // Implementations never log the address (it may be a configured page).
    virtual bool openUrl(const std::string& url) = 0;
    // False when the clipboard could not be set.
    virtual bool setClipboardText(const std::string& text) = 0;
    virtual std::string getClipboardText() const = 0;
};

} // namespace engine
