/*
 * Keeps a logged-in flag that the dialog sets and logout() clears, and tells the listener of each
 * change through the notification queue. A log-in that is switched off, declined or failed leaves
 * the flag alone and posts nothing.
 */
#include "plugins/local/LocalSocial.h"

#include "engine/base/Log.h"
#include "plugins/local/ServiceDialog.h"
#include "plugins/local/Toast.h"

namespace plugins {

void LocalSocial::login() {
    if (_loggedIn) {
        return;
    }
    const SimulationSwitch state = _config.simulation("social");
    if (state == SimulationSwitch::Off) {
        engine::logInfo("social", "the social network is switched off; no log-in");
        return;
    }
    openServiceDialog("Social network", "Log in to play with your friends",
                      {{"Log in",
                        [this, state] {
                            // The state read when the dialog opened decides, so a simulated
                            // failure shows only after the player has chosen to log in.
                            if (state == SimulationSwitch::Fail) {
                                engine::logWarning("social",
                                                   "the log-in failed (switched to fail)");
                                Toast::show("Log-in failed");
                                return;
                            }
                            changeLogin(true);
                        }},
                       {"Not now", nullptr}});
}

void LocalSocial::logout() {
    // Without this check a log-out while logged out would announce a change that did not happen.
    if (_loggedIn) {
        changeLogin(false);
    }
}

void LocalSocial::changeLogin(bool loggedIn) {
    _loggedIn = loggedIn;
    _notifications.post([this, loggedIn] {
        if (_listener) {
            _listener->onLoginChanged(loggedIn);
        }
    });
}

void LocalSocial::fetchFriends() {
    // Copied now, so the answer reflects the moment of the call even if the player logs in or out
    // before the queue delivers it.
    const bool loggedIn = _loggedIn;
    _notifications.post([this, loggedIn] {
        if (_listener) {
            _listener->onFriendsFetched(loggedIn, 0);
        }
    });
}

} // namespace plugins
