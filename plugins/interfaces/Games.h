// The games service: sign-in, leaderboards and achievements. Boards are named by the game
// ("Level", "HighLevel", "Endless"); the service's own board ids behind the names are the
// implementation's configuration.
//
// signin() while signed in does nothing (no dialog, no notification). Notifications never
// come from inside the call that caused them, and setListener replaces the previous listener.
#pragma once

#include <cstdint>
#include <string>

namespace plugins {

class GamesListener {
public:
    virtual ~GamesListener() = default;
    virtual void onScoreSubmitted(const std::string& leaderboard, int32_t score, bool success) = 0;
    virtual void onAchievementUnlocked(const std::string& name, bool success) = 0;
    virtual void onAchievementIncremented(const std::string& name, int steps, bool unlocked) = 0;
    virtual void onConnectionChanged(bool connected) = 0;
};

class Games {
public:
    virtual ~Games() = default;
    virtual void init() = 0;
    virtual void setListener(GamesListener* listener) = 0;
    virtual void submitScore(const std::string& leaderboard, int32_t score) = 0;
    virtual void showLeaderboard(const std::string& leaderboard) = 0;
    virtual void unlockAchievement(const std::string& name) = 0;
    virtual void incrementAchievement(const std::string& name, int steps) = 0;
    virtual void showAchievements() = 0;
    virtual bool isConnected() = 0;
    virtual bool isSignedIn() = 0;
    virtual void signin() = 0;
    virtual void signout() = 0;
};

} // namespace plugins
