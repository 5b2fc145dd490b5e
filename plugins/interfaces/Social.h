// The social network's login and friends. Notifications never come from inside the call that
// caused them, and setListener replaces the previous listener.
#pragma once

#include <string>

namespace plugins {

class SocialListener {
public:
    virtual ~SocialListener() = default;
    virtual void onLoginChanged(bool loggedIn) = 0;
    // friends: how many the network returned.
    virtual void onFriendsFetched(bool success, int friends) = 0;
};

class Social {
public:
    virtual ~Social() = default;
    virtual void init() = 0;
    virtual void setListener(SocialListener* listener) = 0;
    virtual bool isLoggedIn() = 0;
    // login() while logged in does nothing.
    virtual void login() = 0;
    virtual void logout() = 0;
    virtual void fetchFriends() = 0;
};

} // namespace plugins
