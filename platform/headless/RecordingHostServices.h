// The headless runner's host: every address opened is kept (and reported as opened), the
// clipboard lives in memory, and a test can make the browser or the clipboard refuse to play a
// host without one.
#pragma once

#include "engine/platform/HostServices.h"

#include <string>
#include <vector>

namespace platform_headless {

class RecordingHostServices : public engine::HostServices {
public:
    bool openUrl(const std::string& url) override {
        if (_openFails) {
            return false;
        }
        _openedUrls.push_back(url);
        return true;
    }
    bool setClipboardText(const std::string& text) override {
        if (_clipboardFails) {
            return false;
        }
        _clipboard = text;
        return true;
    }
    std::string getClipboardText() const override { return _clipboard; }

    // The addresses opened so far, in order.
    const std::vector<std::string>& openedUrls() const { return _openedUrls; }
    void setClipboardFails(bool fails) { _clipboardFails = fails; }
    // A host without a browser: every address is refused.
    void setOpenFails(bool fails) { _openFails = fails; }

private:
    std::vector<std::string> _openedUrls;
    std::string _clipboard;
    bool _clipboardFails = false;
    bool _openFails = false;
};

} // namespace platform_headless
