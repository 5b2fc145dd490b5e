// The desktop's share sheet: the request's title, text and link (the non-empty ones, in that
// order, separated by spaces) go to the clipboard, and a toast says "Copied to the clipboard:
// ..." for 2.5 s. An empty share copies nothing and says so; a clipboard that refuses the text
// is one log line and a toast. Switch "share": off (nothing shared), fail (the share fails).
#pragma once

#include "plugins/interfaces/ServiceConfig.h"
#include "plugins/interfaces/Share.h"
#include "plugins/local/NotificationQueue.h"

namespace plugins {

class LocalShare : public Share {
public:
    explicit LocalShare(const ServiceConfig& config) : _config(config) {}

    void init() override {}
    void setListener(ShareListener* listener) override { _listener = listener; }
    void share(const ShareRequest& request) override;

    // What a request puts on the clipboard.
    static std::string clipboardText(const ShareRequest& request);

private:
    void report(bool shared);

    ServiceConfig _config;
    ShareListener* _listener = nullptr;
    NotificationQueue _notifications;
};

} // namespace plugins
