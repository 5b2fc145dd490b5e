// The store-review prompt. show() before init() logs once and shows nothing. Notifications
// never come from inside the call that caused them, and setListener replaces the previous
// listener.
#pragma once

namespace plugins {

class ReviewListener {
public:
    virtual ~ReviewListener() = default;
    virtual void onPromptDisplayed() = 0;
    virtual void onDeclined() = 0;
    virtual void onRate() = 0;
    virtual void onRemindLater() = 0;
};

class Review {
public:
    virtual ~Review() = default;
    virtual void init() = 0;
    virtual void setListener(ReviewListener* listener) = 0;
    // force: show even when the service's own conditions (already asked this run, answered
    // before) say not to.
    virtual void show(bool force) = 0;
    // Opens the app's page in the store for rating.
    virtual void openRatingPage() = 0;
};

} // namespace plugins
