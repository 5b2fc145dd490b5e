/*
 * Decides whether the review prompt may come up, shows it as a service dialog and turns the button
 * pressed into a notice for the listener. Two flags held in memory, one for shown and one for
 * answered, limit unforced prompts to one a run. Notices pass through the notification queue, so
 * the listener is looked up when a notice is delivered, not when it is posted.
 */
#include "plugins/local/LocalReview.h"

#include "engine/base/Log.h"
#include "engine/platform/HostServices.h"
#include "engine/platform/Platform.h"
#include "plugins/local/LocalBrowser.h"
#include "plugins/local/ServiceDialog.h"

namespace plugins {

namespace {

constexpr const char* kTag = "review";

} // namespace

void LocalReview::show(bool force) {
    if (!_initialised) {
        if (!_uninitialisedShowReported) {
            _uninitialisedShowReported = true;
            engine::logInfo(kTag, "the review prompt was asked for before its set-up; not shown");
        }
        return;
    }
    // Forcing skips only these two flags; the set-up check above and the switch below still apply.
    if (!force && (_shownThisRun || _answeredThisRun)) {
        return;
    }
    const SimulationSwitch state = _config.simulation("review");
    if (state == SimulationSwitch::Off) {
        return;
    }
    if (state == SimulationSwitch::Fail) {
        engine::logWarning(kTag, "the review prompt failed to come up (switched to fail)");
        return;
    }
    // Set only after the switch checks, so an attempt that was off or failed does not use up the
    // run's one prompt.
    _shownThisRun = true;
    openServiceDialog("Enjoying Pellora?", "A rating in the store helps a lot",
                      {{"Rate now",
                        [this] {
                            openRatingPage();
                            answer(&ReviewListener::onRate);
                        }},
                       {"No thanks", [this] { answer(&ReviewListener::onDeclined); }},
                       {"Later", [this] { answer(&ReviewListener::onRemindLater); }}});
    // Queued before a button can be pressed, so the listener hears of the display ahead of the
    // answer.
    _notifications.post([this] {
        if (_listener) {
            _listener->onPromptDisplayed();
        }
    });
}

void LocalReview::answer(void (ReviewListener::*notice)()) {
    _answeredThisRun = true;
    _notifications.post([this, notice] {
        if (_listener) {
            (_listener->*notice)();
        }
    });
}

void LocalReview::openRatingPage() {
    // Going to rate is the player's answer: the prompt does not ask again this run.
    _answeredThisRun = true;
    if (_config.ratingPage.empty()) {
        engine::logWarning(kTag, "no rating page is configured (ratingPages)");
        return;
    }
    if (!openInBrowser(_config.ratingPage)) {
        engine::logWarning(kTag, "the rating page could not be opened");
    }
}

} // namespace plugins
