// The platform's share sheet. Notifications never come from inside the call that caused them,
// and setListener replaces the previous listener.
#pragma once

#include <string>

namespace plugins {

struct ShareRequest {
    std::string text;
    std::string title;
    std::string image; // a picture's path; empty: none
    std::string link;
    // Which of the platform's share targets to offer (3: the system's sheet of all targets).
    int platform = 0;
    // Ask the player (true) or share at once.
    bool showDialog = false;
};

class ShareListener {
public:
    virtual ~ShareListener() = default;
    virtual void onShareResult(bool shared) = 0;
};

class Share {
public:
    virtual ~Share() = default;
    virtual void init() = 0;
    virtual void setListener(ShareListener* listener) = 0;
    virtual void share(const ShareRequest& request) = 0;
};

} // namespace plugins
