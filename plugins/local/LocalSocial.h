// The desktop's social network: a log-in dialog like the games service's, remembered for the
// run. Switch "social": off (nothing logs in), fail (the log-in fails).
#pragma once

#include "plugins/interfaces/ServiceConfig.h"
#include "plugins/interfaces/Social.h"
#include "plugins/local/NotificationQueue.h"

namespace plugins {

class LocalSocial : public Social {
public:
    explicit LocalSocial(const ServiceConfig& config) : _config(config) {}

    void init() override {}
    void setListener(SocialListener* listener) override { _listener = listener; }
    bool isLoggedIn() override { return _loggedIn; }
    void login() override;
    void logout() override;
    void fetchFriends() override;

private:
    void changeLogin(bool loggedIn);

    ServiceConfig _config;
    SocialListener* _listener = nullptr;
    bool _loggedIn = false;
    NotificationQueue _notifications;
};

} // namespace plugins
