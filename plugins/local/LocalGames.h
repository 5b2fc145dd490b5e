// The desktop's games service: a sign-in dialog (the answer is remembered across runs), the
// boards "Level", "HighLevel" and "Endless" kept in leaderboards.json with each player's best
// score, and a panel that shows a board. Switch "games": off (nothing signs in), fail (the
// sign-in fails). A board the game does not use is logged, not stored.
#pragma once

#include "plugins/interfaces/Games.h"
#include "plugins/interfaces/ServiceConfig.h"
#include "plugins/local/LeaderboardStore.h"
#include "plugins/local/NotificationQueue.h"

namespace plugins {

class LocalGames : public Games {
public:
    // The desktop player's name on the boards.
    static constexpr const char* kPlayer = "You";

    // storePath: the boards' file; empty: LeaderboardStore's default.
    explicit LocalGames(const ServiceConfig& config, std::string storePath = {});

    void init() override;
    void setListener(GamesListener* listener) override { _listener = listener; }
    void submitScore(const std::string& leaderboard, int32_t score) override;
    void showLeaderboard(const std::string& leaderboard) override;
    void unlockAchievement(const std::string& name) override;
    void incrementAchievement(const std::string& name, int steps) override;
    void showAchievements() override;
    bool isConnected() override { return isSignedIn(); }
    bool isSignedIn() override;
    void signin() override;
    void signout() override;

    const LeaderboardStore& store() const { return _store; }

private:
    bool isKnownBoard(const std::string& leaderboard) const;
    void answerSignIn();

    ServiceConfig _config;
    LeaderboardStore _store;
    GamesListener* _listener = nullptr;
    NotificationQueue _notifications;
};

} // namespace plugins
