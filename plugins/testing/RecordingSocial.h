// A social network for tests: every call is logged; the test sets whether the player is
// logged in.
#pragma once

#include "plugins/interfaces/Social.h"
#include "plugins/testing/CallLog.h"

#include <memory>

namespace plugins {

class RecordingSocial : public Social {
public:
    explicit RecordingSocial(std::shared_ptr<CallLog> log) : _log(std::move(log)) {}

    void init() override { _log->add("Social", "init"); }
    void setListener(SocialListener* listener) override {
        _listener = listener;
        if (listener) { // clearing it (a facade going away) is not a call worth a line
            _log->add("Social", "setListener");
        }
    }
    bool isLoggedIn() override {
        _log->add("Social", "isLoggedIn");
        return _loggedIn;
    }
    void login() override { _log->add("Social", "login"); }
    void logout() override {
        _log->add("Social", "logout");
        _loggedIn = false;
    }
    void fetchFriends() override { _log->add("Social", "fetchFriends"); }

    void setLoggedIn(bool loggedIn) { _loggedIn = loggedIn; }
    SocialListener* listener() const { return _listener; }

private:
    std::shared_ptr<CallLog> _log;
    SocialListener* _listener = nullptr;
    bool _loggedIn = false;
};

} // namespace plugins
