/*
 * Logs review calls, counts the prompts that would appear and passes the player's answers to the
 * listener when a test asks for them. A prompt counts only once init() has run.
 */
#include "plugins/testing/RecordingReview.h"

#include "engine/base/Log.h"

namespace plugins {

void RecordingReview::init() {
    _initialised = true;
    _log->add("Review", "init");
}

void RecordingReview::setListener(ReviewListener* listener) {
    _listener = listener;
    if (listener) { // clearing it (a facade going away) is not a call worth a line
        _log->add("Review", "setListener");
    }
}

void RecordingReview::show(bool force) {
    _log->add("Review", "show", force);
    // The call is already in the log by now, so an early show leaves its line there without
    // raising the count. The warning comes once per object, however often this repeats.
    if (!_initialised) {
        if (!_uninitialisedShowReported) {
            engine::logWarning("review", "show before init: no prompt");
            _uninitialisedShowReported = true;
        }
        return;
    }
    ++_promptsShown;
}

void RecordingReview::openRatingPage() {
    _log->add("Review", "openRatingPage");
}

// The answers do not depend on a prompt having been shown, and without a listener they do nothing.
void RecordingReview::answerDisplayed() {
    if (_listener) {
        _listener->onPromptDisplayed();
    }
}

void RecordingReview::answerDeclined() {
    if (_listener) {
        _listener->onDeclined();
    }
}

void RecordingReview::answerRate() {
    if (_listener) {
        _listener->onRate();
    }
}

void RecordingReview::answerRemindLater() {
    if (_listener) {
        _listener->onRemindLater();
    }
}

} // namespace plugins
