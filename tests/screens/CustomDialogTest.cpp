// The game's dialog bases on the headless runner: hiding on a tap outside (or not), the
// swallowing close of DialogBase, listeners attached to a dialog, and two dialogs on screen.
#include "Classes/screens/CustomDialog.h"

#include "Classes/screens/DialogBase.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventListenerCustom.h"
#include "tests/screens/PopupFixture.h"

#include <string>

namespace {

using engine::Vec2;
using pellora::CustomDialog;
using pellora::DialogBase;

// A 200 × 100 popup centred on its position, as the layouts make them.
class TestPopup : public CustomDialog {
public:
    static TestPopup* create(bool hideTouchOut) {
        return engine::autoreleased(new TestPopup(), [&](TestPopup& popup) {
            popup.init();
            popup._hideTouchOut = hideTouchOut;
            popup.setContentSize(engine::Size(200, 100));
            popup.setAnchorPoint(Vec2(0.5f, 0.5f));
            popup.addHideBeganCallback([&popup](engine::Node*, qv::QVDialog*) { ++popup.hides; },
                                       0);
        });
    }
    bool isHideTouchOut() override { return _hideTouchOut; }
    std::string getLayoutFileName() override { return "TestPopup.layout"; }
    int hides = 0;

private:
    bool _hideTouchOut = false;
};

class TestDialogBase : public DialogBase {
public:
    static TestDialogBase* create(bool closeOutside) {
        return engine::autoreleased(new TestDialogBase(), [&](TestDialogBase& dialog) {
            dialog.init();
            dialog._closeOutside = closeOutside;
            dialog.setContentSize(engine::Size(200, 100));
            dialog.setAnchorPoint(Vec2(0.5f, 0.5f));
        });
    }
    bool closeWhenTouchOut() override { return _closeOutside; }

private:
    bool _closeOutside = true;
};

// Design points on the 320 × 480 screen with a popup centred at (160, 240).
const Vec2 kInside(250, 280); // near the popup's upper-right corner (260, 290)
const Vec2 kOutside(160, 340);

class CustomDialogTest : public popup_test::PopupFixture {
protected:
    // Shows the popup and lets its slide finish.
    template <typename Dialog>
    Dialog* shown(Dialog* dialog) {
        dialog->show(0);
        runner.step(kSlideFrames);
        return dialog;
    }
    engine::EventListenerCustom* countEvent(const std::string& name, int& count) {
        return dispatcher().addCustomEventListener(name,
                                                   [&count](engine::EventCustom*) { ++count; });
    }
};

TEST_F(CustomDialogTest, ATapOutsideHidesOnlyWhenThePopupAsksAndOnlyOnce) {
    for (bool hideTouchOut : {true, false}) {
        SCOPED_TRACE(hideTouchOut ? "hides on a tap outside" : "stays on a tap outside");
        TestPopup* popup = shown(TestPopup::create(hideTouchOut));

        runner.tap(kInside);
        EXPECT_FALSE(popup->isHiding()) << "a tap inside is left to the popup's buttons";

        runner.tap(kOutside);
        runner.tap(kOutside); // during the slide-out, when it hides at all
        EXPECT_EQ(popup->isHiding(), hideTouchOut);
        EXPECT_EQ(popup->hides, hideTouchOut ? 1 : 0);
        // Swallowing is off: the taps went on to other listeners either way.
        EXPECT_EQ(tapsPassedThrough, 3);
        tapsPassedThrough = 0;

        // Clear the screen for the next case.
        popup->hide();
        runner.step(kSlideFrames);
    }
}

TEST_F(CustomDialogTest, ListenersOfAPopupGoWhenItLeavesTheScene) {
    const size_t touchListeners =
        dispatcher().getListenerCount(engine::EventListenerTouchOneByOne::LISTENER_ID);
    int pings = 0;
    engine::RefPtr<TestPopup> popup = TestPopup::create(true); // to look at it once it has gone
    popup->addEventListener(countEvent("Ping", pings));
    shown(popup.get());
    EXPECT_EQ(dispatcher().getListenerCount(engine::EventListenerTouchOneByOne::LISTENER_ID),
              touchListeners + 1);
    dispatcher().dispatchCustomEvent("Ping");
    EXPECT_EQ(pings, 1);

    popup->hide();
    runner.step(kSlideFrames);
    ASSERT_EQ(popup->getParent(), nullptr) << "the hide has ended and taken the popup off";
    dispatcher().dispatchCustomEvent("Ping");
    EXPECT_EQ(pings, 1);
    EXPECT_EQ(dispatcher().getListenerCount(engine::EventListenerTouchOneByOne::LISTENER_ID),
              touchListeners);
}

TEST_F(CustomDialogTest, ListenersOfAPopupThatIsNeverShownGoWithIt) {
    int pings = 0;
    {
        engine::RefPtr<TestPopup> popup = TestPopup::create(false);
        popup->addEventListener(countEvent("Ping", pings));
        engine::AutoreleasePool::current().drain();
    }
    // Left registered, its callback would outlive the popup it was written for.
    dispatcher().dispatchCustomEvent("Ping");
    EXPECT_EQ(pings, 0);
}

TEST_F(CustomDialogTest, WithTwoPopupsUpTapsReachOnlyTheUpperOne) {
    TestPopup* lower = shown(TestPopup::create(true));
    TestPopup* upper = shown(TestPopup::create(true));
    EXPECT_EQ(screenFrames(), 0);

    runner.tap(kOutside);
    EXPECT_TRUE(upper->isHiding());
    EXPECT_FALSE(lower->isHiding()) << "its listener is paused with its subtree";

    runner.step(kSlideFrames); // the upper one has gone, the lower one runs again
    runner.tap(kOutside);
    EXPECT_TRUE(lower->isHiding());
    runner.step(kSlideFrames);
    EXPECT_EQ(screenFrames(), 1);
}

TEST_F(CustomDialogTest, DialogBaseSwallowsTheTapThatClosesItAndLetsLaterOnesPass) {
    int pings = 0;
    TestDialogBase* dialog = TestDialogBase::create(true);
    dialog->addEventListener(countEvent("Ping", pings));
    shown(dialog);

    runner.tap(kInside);
    EXPECT_FALSE(dialog->isClosing());
    EXPECT_EQ(tapsPassedThrough, 1) << "a tap inside is not claimed";

    runner.tap(kOutside);
    EXPECT_TRUE(dialog->isClosing());
    EXPECT_TRUE(dialog->isHiding());
    EXPECT_EQ(tapsPassedThrough, 1) << "the closing tap is swallowed";

    runner.tap(kOutside); // while it slides out
    EXPECT_EQ(tapsPassedThrough, 2) << "a tap while closing is not claimed";

    runner.step(kSlideFrames);
    dispatcher().dispatchCustomEvent("Ping");
    EXPECT_EQ(pings, 0) << "the attached listener went when the dialog left";
}

TEST_F(CustomDialogTest, DialogBaseThatKeepsOpenNeverListens) {
    const size_t touchListeners =
        dispatcher().getListenerCount(engine::EventListenerTouchOneByOne::LISTENER_ID);
    TestDialogBase* dialog = shown(TestDialogBase::create(false));
    EXPECT_EQ(dispatcher().getListenerCount(engine::EventListenerTouchOneByOne::LISTENER_ID),
              touchListeners);
    runner.tap(kOutside);
    EXPECT_FALSE(dialog->isClosing());
    EXPECT_EQ(tapsPassedThrough, 1);
}

} // namespace
