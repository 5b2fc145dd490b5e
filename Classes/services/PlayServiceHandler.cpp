/*
 * Each facade call reaches the plug-in through gamesOf, which casts the facade back to Impl and
 * reads the plug-in pointer that Impl holds for its whole life. Sign-in takes two steps: signin()
 * parks the callback in afterSignIn, and the plug-in's next connection report takes it out and
 * runs it if connected. Impl is the plug-in's listener from construction to destruction.
 */
#include "Classes/services/PlayServiceHandler.h"

#include "Classes/shell/PluginUtils.h"
#include "plugins/interfaces/Games.h"

#include <memory>
#include <utility>

namespace pellora {

class PlayServiceHandler::Impl : public PlayServiceHandler, public plugins::GamesListener {
public:
    explicit Impl(std::shared_ptr<plugins::Games> games) : games(std::move(games)) {
        if (this->games) {
            this->games->init();
            this->games->setListener(this);
        }
    }
    // Takes this object off the plug-in, which is shared and may outlive it, so no report reaches
    // a destroyed listener.
    ~Impl() override {
        if (games) {
            games->setListener(nullptr);
        }
    }

    void onScoreSubmitted(const std::string&, int32_t, bool) override {}
    void onAchievementUnlocked(const std::string&, bool) override {}
    void onAchievementIncremented(const std::string&, int, bool) override {}
    void onConnectionChanged(bool connected) override {
        // The callback leaves the member before it runs, so one that calls signin() again can park
        // a new callback without losing it. A report of false drops the waiting callback unrun.
        std::function<void()> next = std::move(afterSignIn);
        afterSignIn = nullptr;
        if (connected && next) {
            next();
        }
    }

    const std::shared_ptr<plugins::Games> games; // null: no games service installed
    std::function<void()> afterSignIn;           // waits for the sign-in signin() started
};

namespace {

std::unique_ptr<PlayServiceHandler::Impl>& instance() {
    static std::unique_ptr<PlayServiceHandler::Impl> facade;
    return facade;
}

} // namespace

PlayServiceHandler* PlayServiceHandler::getInstance() {
    auto& slot = instance();
    if (!slot) {
        slot = std::make_unique<Impl>(PluginUtils::installed().games);
    }
    return slot.get();
}

void PlayServiceHandler::destroyInstance() {
    instance().reset();
}

namespace {

plugins::Games* gamesOf(PlayServiceHandler* facade) {
    // The cast holds because getInstance builds only Impl objects.
    return static_cast<PlayServiceHandler::Impl*>(facade)->games.get();
}

} // namespace

void PlayServiceHandler::submitScore(const std::string& leaderboard, int32_t score) {
    if (plugins::Games* games = gamesOf(this)) {
        games->submitScore(leaderboard, score);
    }
}

void PlayServiceHandler::showLeaderboard(const std::string& leaderboard) {
    if (plugins::Games* games = gamesOf(this)) {
        games->showLeaderboard(leaderboard);
    }
}

void PlayServiceHandler::unlockAchievement(const std::string& name) {
    if (plugins::Games* games = gamesOf(this)) {
        games->unlockAchievement(name);
    }
}

void PlayServiceHandler::incrementAchievement(const std::string& name, int steps) {
    if (plugins::Games* games = gamesOf(this)) {
        games->incrementAchievement(name, steps);
    }
}

void PlayServiceHandler::showAchievements() {
    if (plugins::Games* games = gamesOf(this)) {
        games->showAchievements();
    }
}

bool PlayServiceHandler::isConnected() {
    plugins::Games* games = gamesOf(this);
    return games && games->isConnected();
}

bool PlayServiceHandler::isLogin() {
    plugins::Games* games = gamesOf(this);
    return games && games->isSignedIn();
}

void PlayServiceHandler::signin(std::function<void()> signedIn) {
    if (plugins::Games* games = gamesOf(this)) {
        // Parked before the plug-in is asked, so a report made during signin() already finds it.
        static_cast<Impl*>(this)->afterSignIn = std::move(signedIn);
        games->signin();
    }
}

void PlayServiceHandler::signout() {
    if (plugins::Games* games = gamesOf(this)) {
        games->signout();
    }
}

} // namespace pellora
