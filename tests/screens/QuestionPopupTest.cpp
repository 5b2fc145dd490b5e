// The question popup built from its real layout file and art in the resource root, as the
// game launches it: its members and art, its answers, and a layout that lacks its members.
#include "Classes/screens/QuestionPopup.h"

#include "Classes/services/AnalyticHandler.h"
#include "Classes/shell/Context.h"
#include "Classes/shell/LayoutHelper.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "plugins/testing/RecordingAnalytics.h"
#include "tests/screens/PopupFixture.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Control;
using pellora::CustomDialog;
using pellora::QuestionPopup;
using Call = plugins::RecordingAnalytics::Call;

// The runner is built in the base class's constructor, before SetUp runs, so the resource root has
// to be passed in through the options.
platform_headless::HeadlessOptions withResources() {
    platform_headless::HeadlessOptions options;
    options.resourceRoot = PELLORA_RESOURCE_ROOT;
    return options;
}

class QuestionPopupTest : public popup_test::PopupFixture {
protected:
    QuestionPopupTest() : PopupFixture(withResources()) {}

    // The context comes first because building the popup needs the loaders and atlases, and the
    // recorder is in place before a popup exists, so that its screen report is caught.
    void SetUp() override {
        // Start-up as at launch: search paths, atlases, audio and the loaders.
        context = pellora::Context::create();
        pellora::AnalyticHandler::setPlugin(analytics);
        PopupFixture::SetUp();
    }

    // Shows the popup and lets its slide finish.
    QuestionPopup* shownPopup() {
        QuestionPopup* popup = QuestionPopup::node();
        // A fatal ASSERT can't be used in a function that returns a value. The failure is noted
        // here, and the tests stop on the null they get back.
        EXPECT_NE(popup, nullptr);
        if (popup) {
            popup->show(0);
            runner.step(kSlideFrames);
        }
        return popup;
    }
    // A node's position is in its parent's space, so the parent converts it to the world point to
    // tap. The node must therefore have a parent.
    void tap(engine::Node* node) {
        runner.tap(node->getParent()->convertToWorldSpace(node->getPosition()));
    }
    // Click sounds played so far (a queued sound plays on a later frame).
    size_t clicks() {
        runner.step();
        return static_cast<size_t>(runner.audio().effectsPlayed("click.mp3"));
    }

    // Held for the whole test. As a member of the derived class it is released before the base's
    // runner is destroyed.
    engine::RefPtr<pellora::Context> context;
    // Shared with the analytics handler, so the test can read the calls that the popup made
    // through it.
    std::shared_ptr<plugins::RecordingAnalytics> analytics =
        std::make_shared<plugins::RecordingAnalytics>();
};

// The tests compare frames by pointer, so a button passes only if it uses the very frame held in
// the cache.
engine::SpriteFrame* frame(const std::string& name) {
    return engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
}

TEST_F(QuestionPopupTest, ItsLayoutBindsTheMessageAndBothButtonsWithTheirArt) {
    // Built but not shown: this test looks at what the layout alone sets up.
    QuestionPopup* popup = QuestionPopup::node();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getMessageLabel(), nullptr);
    ASSERT_NE(popup->getYesButton(), nullptr);
    ASSERT_NE(popup->getNoButton(), nullptr);

    auto* panel = dynamic_cast<engine::Sprite*>(popup->getChildByName("panel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getSpriteFrame(), frame("panel_question.png"));
    EXPECT_EQ(popup->getYesButton()->getBackgroundSpriteFrameForState(Control::State::NORMAL),
              frame("btn_yes.png"));
    EXPECT_EQ(popup->getNoButton()->getBackgroundSpriteFrameForState(Control::State::NORMAL),
              frame("btn_no.png"));
    EXPECT_EQ(popup->getMessageLabel()->getFontFile(), "Comfortaa-Bold.ttf");
    // The label's font name would match even if the file could not be found, so the file is looked
    // up too.
    EXPECT_FALSE(
        engine::FileUtils::getInstance().fullPathForFilename("Comfortaa-Bold.ttf").empty());

    // The layout wires the selector as well; each tap must still call the handler once.
    for (engine::ControlButton* button : {popup->getYesButton(), popup->getNoButton()}) {
        EXPECT_EQ(button->getHandlerCount(Control::EventType::TOUCH_UP_INSIDE), 1u);
    }
    // Building the popup reports its screen exactly once.
    EXPECT_EQ(analytics->callsOf("logScreen"),
              (std::vector<Call>{{"logScreen", {"QuestionPopup"}}}));

    popup->setMessage("watch a video to skip this level?");
    EXPECT_EQ(popup->getMessage(), "watch a video to skip this level?");
    EXPECT_FALSE(popup->isHideTouchOut());
    EXPECT_EQ(popup->getLayoutFileName(), "QuestionPopup.layout");
}

TEST_F(QuestionPopupTest, EachAnswerRunsOnlyTheLatestActionGivenThePopup) {
    QuestionPopup* popup = shownPopup();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> ran;
    CustomDialog* received = nullptr;
    // The second action for the same answer replaces this one, so a tap on yes leaves "b" alone in
    // the list.
    popup->addAction(QuestionPopup::Result::Yes, [&](CustomDialog*) { ran.push_back("a"); });
    popup->addAction(QuestionPopup::Result::Yes, [&](CustomDialog* dialog) {
        ran.push_back("b");
        received = dialog;
    });

    tap(popup->getYesButton());
    EXPECT_EQ(ran, (std::vector<std::string>{"b"}));
    // The action is handed the popup itself, which is how it can hide it.
    EXPECT_EQ(received, popup);
    EXPECT_EQ(clicks(), 1u);

    // No action for No: the click, and nothing else.
    tap(popup->getNoButton());
    // The list is unchanged from the yes tap, while the click total below goes from 1 to 2.
    EXPECT_EQ(ran, (std::vector<std::string>{"b"}));
    EXPECT_EQ(clicks(), 2u);
    // An answer does not close the popup by itself; that is left to the action.
    EXPECT_FALSE(popup->isHiding());
    EXPECT_EQ(screenFrames(), 0) << "the screen beneath stays paused";

    // A control that is neither button counts as yes.
    engine::RefPtr<engine::ControlButton> stranger = engine::ControlButton::create();
    // Called directly, since a control outside the scene can't be tapped.
    popup->onClicked(stranger.get(), Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "b"}));
}

TEST_F(QuestionPopupTest, AnActionThatHidesItsPopupClosesIt) {
    // Holds a reference, because hiding takes the popup out of its parent and the test still asks
    // it questions afterwards.
    engine::RefPtr<QuestionPopup> popup = shownPopup();
    ASSERT_TRUE(popup);
    popup->addAction(QuestionPopup::Result::No, [](CustomDialog* dialog) { dialog->hide(); });
    tap(popup->getNoButton());
    // The hide has only begun here; the popup leaves its parent once the slide is over.
    EXPECT_TRUE(popup->isHiding());
    runner.step(kSlideFrames);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(screenFrames(), 1) << "the screen beneath runs again";
}

TEST_F(QuestionPopupTest, ALayoutWithoutItsMembersLogsThemAndThePopupStillAnswers) {
    std::vector<std::string> errors;
    // The sink captures the local list by reference, so it may stay installed only while that list
    // exists.
    const engine::LogSink previous = engine::setLogSink(
        [&](engine::LogLevel level, const std::string&, const std::string& message) {
            if (level == engine::LogLevel::Error) {
                errors.push_back(message);
            }
        });
    // "pLabelMessage" names a sprite, the buttons are missing.
    const std::string file = runner.writableFolder() + "BrokenQuestion.layout";
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before the loader opens it.
    std::ofstream(file) << R"({ "format": "pellora-layout", "version": 1,
        "root": { "kind": "Node", "class": "QuestionPopup", "children": [
            { "kind": "Sprite", "frame": "panel_question.png", "member": "pLabelMessage" } ] } })";
    // The layout's "class" entry picks the type to build, and the cast checks that it did.
    auto* popup = dynamic_cast<QuestionPopup*>(LayoutHelper::getInstance()->openNode(file));
    // Restored before the first ASSERT, which could leave the test early with the sink still
    // installed.
    engine::setLogSink(previous);

    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMessageLabel(), nullptr);
    // One error for the label bound to a sprite, then one for each missing button, in that order.
    // The test stops on another count because the lines below index the list.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("function:onAssignMember"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("\"pCBtnYes\" is missing"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("\"pCBtnNo\" is missing"), std::string::npos) << errors[2];

    // With no label bound, setting and reading the message must still be possible.
    popup->setMessage("QUIT GAME?");
    EXPECT_EQ(popup->getMessage(), "");
    int yes = 0;
    popup->addAction(QuestionPopup::Result::Yes, [&](CustomDialog*) { ++yes; });
    // The popup passes itself as the sender. It is neither of the two buttons, so it takes the yes
    // path, as the stray control does above.
    popup->onClicked(popup, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(yes, 1);
}

} // namespace
