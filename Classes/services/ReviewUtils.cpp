/*
 * Keeps the player's answer to the rating prompt in the key-value store and drives the review
 * plug-in from it. The first getInstance builds the Impl, which reads the stored state to decide
 * whether to ready the plug-in; from then on the plug-in's callbacks and rate() write the state
 * back through store. storedState is static and reads the store each time, so it works without the
 * facade.
 */
#include "Classes/services/ReviewUtils.h"

#include "Classes/shell/PluginUtils.h"
#include "engine/base/Log.h"
#include "plugins/interfaces/Review.h"
#include "qv/QVInfoHelper.h"

#include <memory>
#include <utility>

namespace pellora {

namespace {

constexpr const char* kStateKey = "CurrentReviewState";

void store(ReviewUtils::ReviewState state) {
    qv::setInfoHelper(kStateKey, state);
}

} // namespace

class ReviewUtils::Impl : public ReviewUtils, public plugins::ReviewListener {
public:
    explicit Impl(std::shared_ptr<plugins::Review> review) : _review(std::move(review)) {
        if (storedState() == ReviewState::NotAsked) {
            setUp();
        }
    }
    ~Impl() override {
        // Only a facade that registered itself clears the listener; with an answer stored at start
        // and no rate() call there was no registration.
        if (_review && _listening) {
            _review->setListener(nullptr);
        }
    }

    void rate() override {
        // With an answer stored the plug-in was not set up at start.
        if (storedState() != ReviewState::NotAsked && !_setUpByRate) {
            _setUpByRate = true;
            setUp();
        }
        // Stored before the page opens and even without a plug-in, so the answer does not depend
        // on the page.
        store(ReviewState::Rated);
        if (_review) {
            _review->openRatingPage();
        }
    }

    void show() override {
        if (_review) {
            _review->show(false);
        }
    }

    void onPromptDisplayed() override {}
    void onDeclined() override { store(ReviewState::Declined); }
    void onRate() override { store(ReviewState::Rated); }
    // This too counts as an answer: the next start finds 3, not 0, and leaves the plug-in without
    // set-up.
    void onRemindLater() override { store(ReviewState::RemindLater); }

private:
    void setUp() {
        if (_review) {
            _review->init();
            _review->setListener(this);
            _listening = true;
        }
    }

    std::shared_ptr<plugins::Review> _review; // null: no review plug-in installed
    bool _setUpByRate = false;
    bool _listening = false;
};

namespace {

std::unique_ptr<ReviewUtils::Impl>& instance() {
    static std::unique_ptr<ReviewUtils::Impl> facade;
    return facade;
}

} // namespace

ReviewUtils* ReviewUtils::getInstance() {
    auto& slot = instance();
    if (!slot) {
        slot = std::make_unique<Impl>(PluginUtils::installed().review);
    }
    return slot.get();
}

void ReviewUtils::destroyInstance() {
    instance().reset();
}

ReviewUtils::ReviewState ReviewUtils::storedState() {
    const int stored = qv::getInfoHelper(kStateKey, 0);
    if (stored < 0 || stored > 3) {
        engine::logWarning("review", "%s holds %d, not 0 to 3; counted as answered", kStateKey,
                           stored);
        return ReviewState::Declined;
    }
    return static_cast<ReviewState>(stored);
}

} // namespace pellora
