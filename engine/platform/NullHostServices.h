// Host services of runs without a host: links cannot be opened, and the clipboard lives in
// memory for the length of the run.
#pragma once

#include "engine/platform/HostServices.h"

namespace engine {

class NullHostServices : public HostServices {
public:
    bool openUrl(const std::string& url) override;
    bool setClipboardText(const std::string& text) override {
        _clipboard = text;
        return true;
    }
    std::string getClipboardText() const override { return _clipboard; }

private:
    std::string _clipboard;
};

} // namespace engine
