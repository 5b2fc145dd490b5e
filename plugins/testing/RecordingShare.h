// A share sheet for tests: every request is logged with all six fields in order (text, title,
// image, link, platform, showDialog).
#pragma once

#include "plugins/interfaces/Share.h"
#include "plugins/testing/CallLog.h"

#include <memory>

namespace plugins {

class RecordingShare : public Share {
public:
    explicit RecordingShare(std::shared_ptr<CallLog> log) : _log(std::move(log)) {}

    void init() override { _log->add("Share", "init"); }
    void setListener(ShareListener* listener) override {
        _listener = listener;
        if (listener) { // clearing it (a facade going away) is not a call worth a line
            _log->add("Share", "setListener");
        }
    }
    void share(const ShareRequest& request) override {
        _log->add("Share", "share", request.text, request.title, request.image, request.link,
                  request.platform, request.showDialog);
    }

    ShareListener* listener() const { return _listener; }

private:
    std::shared_ptr<CallLog> _log;
    ShareListener* _listener = nullptr;
};

} // namespace plugins
