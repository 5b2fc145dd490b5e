// A games service for tests: every call is logged; the test sets whether the player is signed
// in and connected. signin() while signed out counts a sign-in dialog (and signs in when the
// test set signInAccepted); while signed in it does nothing beyond the log line.
#pragma once

#include "plugins/interfaces/Games.h"
#include "plugins/testing/CallLog.h"

#include <memory>
#include <string>

namespace plugins {

class RecordingGames : public Games {
public:
    explicit RecordingGames(std::shared_ptr<CallLog> log) : _log(std::move(log)) {}

    void init() override { _log->add("Games", "init"); }
    void setListener(GamesListener* listener) override {
        _listener = listener;
        if (listener) { // clearing it (a facade going away) is not a call worth a line
            _log->add("Games", "setListener");
        }
    }
    void submitScore(const std::string& leaderboard, int32_t score) override {
        _log->add("Games", "submitScore", leaderboard, score);
    }
    void showLeaderboard(const std::string& leaderboard) override {
        _log->add("Games", "showLeaderboard", leaderboard);
    }
    void unlockAchievement(const std::string& name) override {
        _log->add("Games", "unlockAchievement", name);
    }
    void incrementAchievement(const std::string& name, int steps) override {
        _log->add("Games", "incrementAchievement", name, steps);
    }
    void showAchievements() override { _log->add("Games", "showAchievements"); }
    bool isConnected() override {
        _log->add("Games", "isConnected");
        return _connected;
    }
    bool isSignedIn() override {
        _log->add("Games", "isSignedIn");
        return _signedIn;
    }
    void signin() override {
        _log->add("Games", "signin");
        if (!_signedIn) {
            ++_signInDialogs;
            _signedIn = _signInAccepted;
        }
    }
    void signout() override {
        _log->add("Games", "signout");
        _signedIn = false;
    }

    void setSignedIn(bool signedIn) { _signedIn = signedIn; }
    void setConnected(bool connected) { _connected = connected; }
    // Whether the player accepts the next sign-in dialogs (off: they close it).
    void setSignInAccepted(bool accepted) { _signInAccepted = accepted; }
    int signInDialogs() const { return _signInDialogs; }
    GamesListener* listener() const { return _listener; }

private:
    std::shared_ptr<CallLog> _log;
    GamesListener* _listener = nullptr;
    bool _signedIn = false;
    bool _connected = false;
    bool _signInAccepted = false;
    int _signInDialogs = 0;
};

} // namespace plugins
