// The games-service facade: sign-in, leaderboards ("Level", "HighLevel", "Endless", which the
// service's configuration maps to its own boards) and achievements, each forwarded to the
// installed games plug-in (none: nothing happens, isLogin and isConnected are false). The
// service's notifications are ignored.
#pragma once

#include <cstdint>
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
    // Starts the sign-in; while signed in the plug-in does nothing.
    void signin();
    void signout();

protected:
    PlayServiceHandler() = default;
    ~PlayServiceHandler() = default;
};

} // namespace pellora
