// A review prompt for tests: every call is logged; the test gives the player's answers as
// notifications. show() before init() logs one line and shows nothing, as every review
// plug-in does.
#pragma once

#include "plugins/interfaces/Review.h"
#include "plugins/testing/CallLog.h"

#include <memory>

namespace plugins {

class RecordingReview : public Review {
public:
    explicit RecordingReview(std::shared_ptr<CallLog> log) : _log(std::move(log)) {}

    void init() override;
    void setListener(ReviewListener* listener) override;
    void show(bool force) override;
    void openRatingPage() override;

    // The player's answers, sent to the listener as the prompt would.
    void answerDisplayed();
    void answerDeclined();
    void answerRate();
    void answerRemindLater();

    bool initialised() const { return _initialised; }
    // Prompts actually shown (show after init).
    int promptsShown() const { return _promptsShown; }
    ReviewListener* listener() const { return _listener; }

private:
    std::shared_ptr<CallLog> _log;
    ReviewListener* _listener = nullptr;
    bool _initialised = false;
    bool _uninitialisedShowReported = false;
    int _promptsShown = 0;
};

} // namespace plugins
