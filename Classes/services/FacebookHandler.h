// The social-login facade: forwards to the installed social plug-in (none: nothing happens,
// isLogin is false). Invites are not offered; the plug-in's notifications are ignored.
#pragma once

#include <string>

namespace pellora {

class FacebookHandler {
public:
    class Impl;

    static FacebookHandler* getInstance();
    static void destroyInstance();

    bool isLogin();
    void login();
    void logout();
    void fetchFriends();
    // Invites are not offered: these do nothing.
    void sendInvite(const std::string& text);
    void fetchInvitableFriends();

protected:
    FacebookHandler() = default;
    ~FacebookHandler() = default;
};

} // namespace pellora
