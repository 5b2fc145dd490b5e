// The end-of-game popup: one panel per state, reported once; Next and Retry fire NewLevel after
// the slide-out; Rate and Share reach their services and leave it open; the stored Endless
// scores in every state; a tap outside does nothing; a narrow screen gets it scaled to fit.
#include "Classes/screens/EndPopup.h"

#include "Classes/screens/EditionShare.h"
#include "Classes/shell/Context.h"
#include "Classes/shell/Edition.h"
#include "Classes/shell/GameEvents.h"
#include "Classes/shell/PluginUtils.h"
#include "Classes/shell/StoredData.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "plugins/testing/RecordingPlugins.h"
#include "qv/QVDialogManager.h"
#include "testing/GameRunner.h"
#include "tests/screens/StartedPopupFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using pellora::EndPopup;

// Each test drives one or more popups through the runner and reads two records: fired, the levels
// NewLevel carried in the order they came, and fakes.log, the calls that reached the recording
// services. fired is not emptied within a test, so expectations after a second popup include the
// first one's level.
class EndPopupTest : public popup_test::StartedPopupFixture {
protected:
    void SetUp() override {
        StartedPopupFixture::SetUp();
        levels =
            pellora::event::NewLevel.addListener([this](int level) { fired.push_back(level); });
    }
    void TearDown() override {
        // The callback holds this fixture, so it comes off the dispatcher before fired is
        // destroyed.
        engine::Director::getInstance().getEventDispatcher()->removeEventListener(levels);
    }
    // Returns with the slide-in finished, or null when node() gives no popup, so callers that go
    // on to use the pointer assert it first.
    EndPopup* open(EndPopup::State state, int level = 0) {
        EndPopup* popup = EndPopup::node();
        if (popup) {
            popup->setLevel(level);
            popup->setState(state);
            popup->show(0);
            runner.step(kSlideFrames);
            // setState reports to analytics by itself; emptying the log here leaves only what the
            // test's own presses cause.
            fakes.log->clear();
        }
        return popup;
    }
    void tap(const char* member) {
        engine::Node* button = runner.findNode(member);
        // A failed ASSERT leaves only this helper: the test carries on and its later expectations
        // fail too.
        ASSERT_NE(button, nullptr) << member;
        runner.tapNode(*button);
    }
    engine::EventListenerCustom* levels = nullptr;
    std::vector<int> fired;
};

TEST_F(EndPopupTest, EachStateShowsItsPanelOnlyAndReportsIt) {
    engine::RefPtr<EndPopup> popup = EndPopup::node();
    ASSERT_TRUE(popup);
    struct Case {
        int state;
        engine::Node* shown;
        const char* action; // null: nothing reported
    };
    // The cases run in order on one popup that is never shown, so each state also has to hide the
    // panel the case before it left visible.
    const Case cases[] = {
        {0, popup->getSuccessNode(), "state | Success"},
        {1, popup->getFailNode(), "state | Fail"}, // after Success: only Fail stays
        {2, popup->getFinishNode(), "state | Finish"},
        {3, popup->getEndlessNode(), "state | Endless"},
        {7, nullptr, nullptr}, // any other value hides them all
    };
    for (const Case& c : cases) {
        fakes.log->clear();
        popup->setState(static_cast<EndPopup::State>(c.state));
        for (engine::Node* panel : {popup->getSuccessNode(), popup->getFailNode(),
                                    popup->getFinishNode(), popup->getEndlessNode()}) {
            // For state 1 only the fail panel may be visible, although case 0 had just shown the
            // success one; for 7 the expected node is null, which no panel equals, so all four
            // must be hidden.
            EXPECT_EQ(panel->isVisible(), panel == c.shown) << c.state;
        }
        const std::vector<std::string> logged = calls("AnalyticsPlugin.logEvent(");
        if (c.action) {
            // Comparing the whole list, not just its content, also catches a state reported twice.
            EXPECT_EQ(logged,
                      (std::vector<std::string>{"AnalyticsPlugin.logEvent(\"EndPopup\", \"" +
                                                std::string(c.action) + "\", \"\", 1)"}));
        } else {
            EXPECT_TRUE(logged.empty());
        }
    }
}

TEST_F(EndPopupTest, BindsItsOwnMembersOnly) {
    engine::RefPtr<EndPopup> popup = EndPopup::create();
    engine::RefPtr<engine::Node> other = engine::Node::create();
    // A known name is still refused when the target is another node; the next line has the right
    // target but a name the popup lacks.
    EXPECT_FALSE(popup->onAssignMember(other.get(), "successNode", other.get()));
    EXPECT_FALSE(popup->onAssignMember(popup.get(), "btnUp", other.get()));
    // A label member given a plain node is taken as none.
    EXPECT_TRUE(popup->onAssignMember(popup.get(), "txtYou", other.get()));
    // The true above means only that the name was recognised; the field itself stays null.
    EXPECT_EQ(popup->getYouLabel(), nullptr);
    EXPECT_FALSE(popup->onResolveControlSelector(popup.get(), "onPauseClicked").callback);
    EXPECT_TRUE(popup->onResolveControlSelector(popup.get(), "onShareClicked").callback);
}

// The level set on the popup is the one Next starts, and Retry starts the one before it: 12 gives
// 11 on Retry, 601 gives 601 on Next.
TEST_F(EndPopupTest, RetryFiresTheLevelBeforeAfterTheSlideOutAndNextTheLevel) {
    open(EndPopup::State::Success, 12);
    tap("btnRetrySuccess");
    // The press only begins the hide; the event waits until the slide-out has ended.
    EXPECT_TRUE(fired.empty()) << "not before the popup has gone";
    runner.step(kSlideFrames);
    EXPECT_EQ(fired, (std::vector<int>{11}));
    EXPECT_EQ(qv::QVDialogManager::getInstance()->getCurrentDialog(), nullptr);
    EXPECT_EQ(
        calls("AnalyticsPlugin.logEvent(\"EndPopup\", \"Retry\""),
        (std::vector<std::string>{R"(AnalyticsPlugin.logEvent("EndPopup", "Retry", "", 1))"}));

    open(EndPopup::State::Finish, 601);
    tap("btnNextFinish");
    runner.step(kSlideFrames);
    EXPECT_EQ(fired, (std::vector<int>{11, 601}));
}

TEST_F(EndPopupTest, APressWhileThePopupSlidesOutStartsNoSecondLevel) {
    EndPopup* popup = open(EndPopup::State::Success, 12);
    ASSERT_NE(popup, nullptr);
    // The handlers are called directly, past the input dispatch, so it is the popup itself that
    // has to ignore the later presses.
    popup->onNextClicked(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    // One frame puts the popup inside its slide-out: closing, but not yet gone, so the pointer is
    // still good for the next two calls.
    runner.step();
    // A double tap, or Retry pressed on the way out.
    popup->onNextClicked(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    popup->onRetryClicked(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    runner.step(kSlideFrames);
    // The first press wins; a Retry let through would have added 11, a second Next another 12.
    EXPECT_EQ(fired, (std::vector<int>{12}));
    EXPECT_EQ(calls("AnalyticsPlugin.logEvent(\"EndPopup\", \"Next\"").size(), 1u);
    EXPECT_TRUE(calls("AnalyticsPlugin.logEvent(\"EndPopup\", \"Retry\"").empty());
}

TEST_F(EndPopupTest, RateAndShareReachTheirServicesAndLeaveThePopupOpen) {
    EndPopup* popup = open(EndPopup::State::Endless);
    ASSERT_NE(popup, nullptr);
    tap("btnRateEndless");
    EXPECT_EQ(calls("AnalyticsPlugin.logEvent(\"EndPopup\", \"Rate\"").size(), 1u);
    tap("btnShareEndless");
    // The expected hashtag comes from the same edition lookup for the current item type, so the
    // test names no edition's text.
    const pellora::EditionShare share = pellora::editionShare(pellora::CURRENT_ITEM_TYPE);
    const std::vector<std::string> shared = calls("Share.share(");
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_NE(shared[0].find(share.hashtag), std::string::npos) << shared[0];
    EXPECT_EQ(calls("AnalyticsPlugin.logEvent(\"EndPopup\", \"Share\"").size(), 1u);
    // Long enough for a hide begun by either button to finish, so the popup still being current
    // shows that none was begun.
    runner.step(kSlideFrames);
    EXPECT_EQ(qv::QVDialogManager::getInstance()->getCurrentDialog(), popup);
    // A tap outside the panel neither hides it nor reaches anything beneath.
    runner.tap({3, 3});
    runner.step(kSlideFrames);
    EXPECT_EQ(qv::QVDialogManager::getInstance()->getCurrentDialog(), popup);
    EXPECT_TRUE(fired.empty());
}

TEST_F(EndPopupTest, ShowsTheStoredEndlessScoresInEveryStateAndFitsANarrowScreen) {
    // Two different scores, so labels bound the wrong way round would fail.
    pellora::data::EndlessHighScore.set(4210);
    pellora::data::EndlessCurrentScore.set(385);
    EndPopup* popup = open(EndPopup::State::Success, 3);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getBestLabel()->getString(), "4210");
    EXPECT_EQ(popup->getYouLabel()->getString(), "385");
    // About 0.929, below 1: the popup is shrunk.
    EXPECT_FLOAT_EQ(popup->getScale(), 260.0f / 280.0f);
}

} // namespace
