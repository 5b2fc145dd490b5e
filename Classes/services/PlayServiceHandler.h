// The games-service facade: sign-in, leaderboards ("Level", "HighLevel", "Endless", which the
// service's configuration maps to its own boards) and achievements, each forwarded to the
// installed games plug-in (none: nothing happens, isLogin and isConnected are false). Of the
// service's notifications only a sign-in is heard, for what waits on it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace pellora {

class PlayServiceHandler {
public:
    class Impl;

    // The one facade; the first call gets the plug-in ready and listens to it.
    static PlayServiceHandler* getInstance();
    static void destroyInstance();

    void submitScore(const std::string& leaderboard, int32_t score);
    void showLeaderboard(const std::string& leaderboard);
    void unlockAchievement(const std::string& name);
    void incrementAchievement(const std::string& name, int steps);
    void showAchievements();
    bool isConnected();
    // Whether the player is signed in.
    bool isLogin();
    // Starts the sign-in; while signed in the plug-in does nothing. signedIn, when given, runs
    // once the service reports this sign-in (not when the player declines it); a later call
    // replaces what waits.
    void signin(std::function<void()> signedIn = nullptr);
    void signout();

protected:
    PlayServiceHandler() = default;
    ~PlayServiceHandler() = default;
};

} // namespace pellora
