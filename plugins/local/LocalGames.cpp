/*
 * Answers the game's calls from a LeaderboardStore and shows sign-in, boards and achievements in
 * service dialogs. Nearly every action first asks isSignedIn(), which combines the switch with the
 * stored flag. Changes go to the store at once, while the listener hears of them through the
 * notification queue, after the call that caused them. init() has to come first, as it loads the
 * store.
 */
#include "plugins/local/LocalGames.h"

#include "engine/base/Log.h"
#include "engine/platform/ClockSource.h"
#include "engine/platform/Platform.h"
#include "plugins/local/ServiceDialog.h"
#include "plugins/local/Toast.h"

#include <utility>

namespace plugins {

namespace {

constexpr const char* kTag = "games";

} // namespace

LocalGames::LocalGames(const ServiceConfig& config, std::string storePath)
    : _config(config), _store(std::move(storePath)) {}

void LocalGames::init() {
    _store.load();
}

bool LocalGames::isKnownBoard(const std::string& leaderboard) const {
    return leaderboard == "Level" || leaderboard == "HighLevel" || leaderboard == "Endless";
}

// Switching the service off hides a stored sign-in without erasing it, so the player is signed in
// again once the switch is back.
bool LocalGames::isSignedIn() {
    return _config.simulation("games") != SimulationSwitch::Off && _store.isSignedIn();
}

void LocalGames::signin() {
    if (isSignedIn()) {
        return;
    }
    if (_config.simulation("games") == SimulationSwitch::Off) {
        engine::logInfo(kTag, "the games service is switched off; no sign-in");
        return;
    }
    // Nothing changes until the player answers. "Not now" has no handler here, so it neither
    // stores anything nor notifies the listener.
    openServiceDialog("Pellora Games", "Sign in to keep your best scores on the leaderboards",
                      {{"Sign in", [this] { answerSignIn(); }}, {"Not now", nullptr}});
}

void LocalGames::answerSignIn() {
    // The switch is read when the player answers, so a simulated failure still shows the dialog
    // first. The store stays as it was and the listener is not called.
    if (_config.simulation("games") == SimulationSwitch::Fail) {
        engine::logWarning(kTag, "the sign-in failed (switched to fail)");
        Toast::show("Sign-in failed");
        return;
    }
    _store.setSignedIn(true);
    // The listener is looked up when the notification runs, not when it is posted, so one set or
    // replaced in between is the one called, and a null one is skipped.
    _notifications.post([this] {
        if (_listener) {
            _listener->onConnectionChanged(true);
        }
    });
}

void LocalGames::signout() {
    // Runs without asking isSignedIn(), so the listener is told even when the player was already
    // signed out.
    _store.setSignedIn(false);
    _notifications.post([this] {
        if (_listener) {
            _listener->onConnectionChanged(false);
        }
    });
}

void LocalGames::submitScore(const std::string& leaderboard, int32_t score) {
    // An unknown board ends here without a notification; a signed-out player, below, still gets
    // one.
    if (!isKnownBoard(leaderboard)) {
        engine::logWarning(kTag, "no board named \"%s\"; the score is not kept",
                           leaderboard.c_str());
        return;
    }
    // Taken now and carried along, so a sign-out before delivery does not alter the report. It
    // tells whether the player was signed in, not whether the score beat the old best: submit()'s
    // answer is not used.
    const bool signedIn = isSignedIn();
    if (signedIn) {
        _store.submit(leaderboard, kPlayer, score, engine::Platform::clock().wallMilliseconds());
    }
    _notifications.post([this, leaderboard, score, signedIn] {
        if (_listener) {
            _listener->onScoreSubmitted(leaderboard, score, signedIn);
        }
    });
}

void LocalGames::showLeaderboard(const std::string& leaderboard) {
    if (!isKnownBoard(leaderboard)) {
        engine::logWarning(kTag, "no board named \"%s\" to show", leaderboard.c_str());
        return;
    }
    if (!isSignedIn()) {
        return;
    }
    std::string text;
    int rank = 0;
    for (const LeaderboardStore::Entry& entry : _store.entries(leaderboard)) {
        // Entries come best first, so the rank is simply the position, and equal scores get
        // different ranks. A single score of 1200 gives "1.  You   1200"; the line break goes
        // before each line but the first.
        text += (text.empty() ? "" : "\n") + std::to_string(++rank) + ".  " + entry.player + "   " +
                std::to_string(entry.score);
    }
    openServiceDialog("Leaderboard: " + leaderboard, text.empty() ? "No scores yet" : text,
                      {{"Close", nullptr}});
}

void LocalGames::unlockAchievement(const std::string& name) {
    if (!isSignedIn()) {
        return;
    }
    _store.unlock(name);
    _notifications.post([this, name] {
        if (_listener) {
            _listener->onAchievementUnlocked(name, true);
        }
    });
}

void LocalGames::incrementAchievement(const std::string& name, int steps) {
    if (!isSignedIn()) {
        return;
    }
    _store.increment(name, steps);
    _notifications.post([this, name, steps] {
        if (_listener) {
            // Passes on the steps just added, not the total, and the last argument is false
            // whatever the total has become.
            _listener->onAchievementIncremented(name, steps, false);
        }
    });
}

void LocalGames::showAchievements() {
    if (!isSignedIn()) {
        return;
    }
    std::string text;
    // The map yields names in alphabetical order. An unlocked achievement shows "unlocked" in
    // place of its step count.
    for (const auto& [name, achievement] : _store.achievements()) {
        text += (text.empty() ? "" : "\n") + name +
                (achievement.unlocked ? "  unlocked"
                                      : "  " + std::to_string(achievement.steps) + " steps");
    }
    openServiceDialog("Achievements", text.empty() ? "None yet" : text, {{"Close", nullptr}});
}

} // namespace plugins
