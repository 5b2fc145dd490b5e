// The desktop's review prompt: a small dialog "Rate now" (opens the rating page), "Later", "No
// thanks", each answer reported to the listener. It comes at most once a run, and not after an
// answer this run (opening the rating page is one), unless forced. show() before init() logs once
// and shows nothing. Switch "review": off (never shown), fail (the prompt fails to come up: one log
// line).
#pragma once

#include "plugins/interfaces/Review.h"
#include "plugins/interfaces/ServiceConfig.h"
#include "plugins/local/NotificationQueue.h"

namespace plugins {

class LocalReview : public Review {
public:
    explicit LocalReview(const ServiceConfig& config) : _config(config) {}

    void init() override { _initialised = true; }
    void setListener(ReviewListener* listener) override { _listener = listener; }
    void show(bool force) override;
    void openRatingPage() override;

private:
    void answer(void (ReviewListener::*notice)());

    ServiceConfig _config;
    ReviewListener* _listener = nullptr;
    bool _initialised = false;
    bool _uninitialisedShowReported = false;
    bool _shownThisRun = false;
    bool _answeredThisRun = false;
    NotificationQueue _notifications;
};

} // namespace plugins
