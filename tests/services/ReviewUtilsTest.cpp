// The review facade: set up at start only without a stored answer, the player's answers
// stored, and rate() working whatever was stored.
#include "Classes/services/ReviewUtils.h"

#include "qv/QVInfoHelper.h"
#include "tests/services/LogCapture.h"
#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>

namespace {

using pellora::ReviewUtils;
using Lines = std::vector<std::string>;
using State = ReviewUtils::ReviewState;

// The same key PluginUtilsTest stores its answers under; a different spelling here would leave the
// facade seeing no stored answer.
constexpr const char* kKey = "CurrentReviewState";

class ReviewUtilsTest : public pellora_test::ServicesFixture {};

TEST_F(ReviewUtilsTest, SetUpAtStartOnlyWithoutAStoredAnswer) {
    struct Case {
        int stored;
        bool setUp;
    };
    // Only 0 leads to a set-up.
    const Case cases[] = {
        {0, true},   {1, false}, {2, false},
        {3, false},  {7, false}, // outside 0 to 3: counts as answered
        {-1, false},
    };
    for (const Case& c : cases) {
        restartServices();
        // The answer must be stored before getInstance(), which decides on the set-up when it
        // creates the facade.
        qv::setInfoHelper(kKey, c.stored);
        pellora_test::LogCapture log;
        ReviewUtils::getInstance();
        EXPECT_EQ(fakes.log->lines(),
                  c.setUp ? (Lines{"Review.init()", "Review.setListener()"}) : Lines{})
            << c.stored;
        // Values from 0 to 3 are accepted silently, while 7 and -1 each log one line.
        EXPECT_EQ(log.lines().size(), c.stored >= 0 && c.stored <= 3 ? 0u : 1u) << c.stored;
    }
}

TEST_F(ReviewUtilsTest, AnswersAreStoredAndShowLeavesTheForceOff) {
    ReviewUtils* review = ReviewUtils::getInstance();
    fakes.log->clear();
    review->show();
    EXPECT_EQ(fakes.log->lines(), (Lines{"Review.show(false)"}));
    EXPECT_EQ(fakes.review->promptsShown(), 1);

    fakes.review->answerDisplayed();
    // The -1 is the fallback for a missing key, so getting it back shows that nothing has been
    // written yet.
    EXPECT_EQ(qv::getInfoHelper(kKey, -1), -1) << "displaying stores nothing";
    struct Case {
        void (plugins::RecordingReview::*answer)();
        int stored;
    };
    // Each answer overwrites the one before, so the stored value goes 2, 1, 3 without a restart
    // between cases.
    const Case cases[] = {{&plugins::RecordingReview::answerDeclined, 2},
                          {&plugins::RecordingReview::answerRate, 1},
                          {&plugins::RecordingReview::answerRemindLater, 3}};
    for (const Case& c : cases) {
        (fakes.review.get()->*c.answer)();
        EXPECT_EQ(qv::getInfoHelper(kKey, -1), c.stored);
    }
}

TEST_F(ReviewUtilsTest, RateAfterAnAnswerSetsUpOnceStoresRatedAndOpensThePageEachTime) {
    qv::setInfoHelper(kKey, State::Declined);
    ReviewUtils* review = ReviewUtils::getInstance();
    // With an answer already stored, creating the facade leaves the plug-in alone, so the set-up
    // expected below can only come from rate().
    EXPECT_FALSE(fakes.review->initialised());
    fakes.log->clear();
    review->rate();
    EXPECT_EQ(qv::getInfoHelper(kKey, -1), 1);
    review->rate();
    // The first rate() sets up the plug-in and opens the page; the second finds it set up and only
    // opens the page again.
    EXPECT_EQ(fakes.log->lines(), (Lines{"Review.init()", "Review.setListener()",
                                         "Review.openRatingPage()", "Review.openRatingPage()"}));

    // Without a stored answer the start set it up already: rate() only stores and opens.
    restartServices();
    // Stored explicitly so that this half does not depend on the rated answer left by the calls
    // above.
    qv::setInfoHelper(kKey, State::NotAsked);
    ReviewUtils::getInstance();
    // Drops the set-up lines written when the facade was created; a repeated init from rate()
    // would then stand out.
    fakes.log->clear();
    ReviewUtils::getInstance()->rate();
    EXPECT_EQ(fakes.log->lines(), (Lines{"Review.openRatingPage()"}));
}

} // namespace
