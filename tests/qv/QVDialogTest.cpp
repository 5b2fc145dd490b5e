// Dialogs and the dialog manager on the headless runner: callback order, the show and hide
// transitions frame by frame, nesting, scene changes and the locked action queue.
#include "qv/QVDialog.h"

#include "engine/base/Autoreleased.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/Scene.h"
#include "qv/QVDialogManager.h"
#include "testing/GameRunner.h"
#include "testing/Ticker.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Node;
using qv::QVDialog;
using qv::QVDialogManager;

// The tests show a TestDialog over a Ticker screen, step the runner frame by frame, and compare
// positions, callback order and which nodes still get updates. A dialog with a container is put
// into a node of its own on the running scene and slides for 18 frames; one without is added to
// the screen by the test and shows at once. QVDialogManager holds the stack of shown dialogs and
// the queue of actions, which a lock holds back until unlock is called.
class TestDialog : public QVDialog {
public:
    // Direction 3 enters from the left. The centred anchor makes each position checked below the
    // dialog's centre, so (160, 240) is the middle of the 320 × 480 window.
    static TestDialog* create(bool container = true, int direction = 3) {
        return engine::autoreleased(new TestDialog(), [&](TestDialog& dialog) {
            dialog.init();
            dialog._container = container;
            dialog._direction = direction;
            dialog.setContentSize(engine::Size(200, 100));
            dialog.setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        });
    }
    bool usePopup() override { return true; }
    int popupDirection() override { return _direction; }
    bool useBlackBackground() override { return true; }
    // The opacity the background fades to; the slide test expects exactly this value at the end.
    uint8_t targetOpacity() override { return 200; }
    bool useContainer() override { return _container; }
    // Counts only the frames in which the dialog is scheduled and not paused, so tests call
    // scheduleUpdate() on it first.
    void update(float) override { ++updates; }
    int updates = 0;

private:
    bool _container = true;
    int _direction = 3;
};

using pellora::testing::Ticker;

class QVDialogTest : public ::testing::Test {
protected:
    // The runner is a member and so exists before this runs. The extra step lets the scene start
    // running before a test shows anything on it.
    void SetUp() override {
        screen = Ticker::runAsScreen();
        scene = static_cast<engine::Scene*>(screen->getParent());
        runner.step();
    }
    // Updates a node got during one frame.
    template <typename T>
    int framesRun(T* node) {
        // Gives 1 for a running node and 0 for a paused one. It steps a real frame, so each call
        // also moves time on.
        return pellora::testing::updatesInOneFrame(runner, *node);
    }

    pellora::testing::GameRunner runner;
    // Plain pointers that keep nothing alive: the scene and its screen belong to the engine.
    engine::Scene* scene = nullptr;
    Ticker* screen = nullptr;
};

TEST_F(QVDialogTest, CallbacksRunByPriorityStablyAndStaySorted) {
    // Without a container a dialog can be shown again, so its list runs twice.
    TestDialog* dialog = TestDialog::create(false);
    screen->addChild(dialog);
    std::vector<std::string> order;
    dialog->addShowBeganCallback([&] { order.push_back("five"); }, 5);
    dialog->addShowBeganCallback([&] { order.push_back("zeroA"); }, 0);
    dialog->addShowBeganCallback([&] { order.push_back("zeroB"); }, 0);
    dialog->show(0);
    // Lower numbers run first, and equal ones in the order they were added, although "five" was
    // added before both zeros.
    EXPECT_EQ(order, (std::vector<std::string>{"zeroA", "zeroB", "five"}));

    dialog->hide();
    order.clear();
    dialog->addShowBeganCallback([&] { order.push_back("one"); }, 1);
    dialog->addShowBeganCallback([&] { order.push_back("zeroC"); }, 0);
    dialog->show(0);
    // The old callbacks stay after hiding and the new ones are sorted in among them: zeroC goes
    // behind the older zeros, and one goes before five.
    EXPECT_EQ(order, (std::vector<std::string>{"zeroA", "zeroB", "zeroC", "one", "five"}));
}

TEST_F(QVDialogTest, WithoutContainerBothShowCallbacksRunInsideShowBeforeRegistration) {
    TestDialog* dialog = TestDialog::create(false);
    screen->addChild(dialog);
    std::vector<std::string> order;
    dialog->addShowBeganCallback([&] { order.push_back("began"); }, 0);
    dialog->addShowEndedCallback(
        [&](Node*, QVDialog*) {
            // Asks the manager from inside the callback: the dialog is not on its stack yet, so
            // "ended" is recorded. If registration came first, this would read "registered".
            order.push_back(QVDialogManager::getInstance()->getCurrentDialog() ? "registered"
                                                                               : "ended");
        },
        0);
    dialog->show(0);
    EXPECT_EQ(order, (std::vector<std::string>{"began", "ended"}));
    // On return from show() the dialog is registered, so code that needs it as the current dialog
    // must run after the call and not in the callbacks.
    EXPECT_EQ(QVDialogManager::getInstance()->getCurrentDialog(), dialog);
    // The screen beneath is paused; the dialog itself (under it) runs on.
    dialog->scheduleUpdate();
    // The dialog is a child of this paused screen, so the pause has to leave out the dialog's own
    // branch.
    EXPECT_EQ(framesRun(screen), 0);
    EXPECT_EQ(framesRun(dialog), 1);
    EXPECT_FALSE(dialog->isShowing());
}

TEST_F(QVDialogTest, SlidesInFromTheLeftOverTheFadingBackgroundAndOutToTheRight) {
    TestDialog* dialog = TestDialog::create();
    int showEnded = 0, hideEnded = 0;
    Node* endedParent = nullptr;
    dialog->addShowEndedCallback(
        [&](Node* parent, QVDialog*) {
            ++showEnded;
            endedParent = parent;
        },
        0);
    dialog->addHideEndedCallback([&] { ++hideEnded; }, 0);
    dialog->show(0);
    dialog->show(0); // ignored: one transition only

    // Holds the container past the hide, which takes it off the scene, so its parent can still be
    // asked for afterwards.
    engine::RefPtr<Node> container = dialog->getParent();
    ASSERT_TRUE(container);
    EXPECT_EQ(container->getParent(), scene);
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(-480, 240)); // −1.5 w, 0.5 h on 320 × 480
    Node* background = container->getChildByName("background");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getOpacity(), 0);

    runner.step(17); // 0.283 s: not there yet
    EXPECT_EQ(showEnded, 0);
    runner.step(1); // 0.3 s
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(160, 240));
    EXPECT_EQ(background->getOpacity(), 200);
    EXPECT_EQ(showEnded, 1);
    // The callback gets the dialog's direct parent, the container, and not the scene.
    EXPECT_EQ(endedParent, container.get());
    EXPECT_EQ(framesRun(screen), 0); // modal: the screen beneath is paused

    // The container leaves the scene when hiding ends; this reference keeps the dialog usable for
    // the checks after that.
    engine::RefPtr<TestDialog> keep(dialog);
    dialog->hide();
    dialog->hide(); // ignored
    runner.step(18);
    EXPECT_EQ(hideEnded, 1);
    // It leaves on the side opposite its entry, at 1.5 × 320 = 480.
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(480, 240));
    EXPECT_EQ(container->getParent(), nullptr); // off the screen, the dialog with it
    EXPECT_FALSE(dialog->isRunning());
    // The screen beneath runs again once the hide has ended.
    EXPECT_EQ(framesRun(screen), 1);

    dialog->show(0); // a container dialog shows once in its life
    EXPECT_EQ(QVDialogManager::getInstance()->getCurrentDialog(), nullptr);
}

TEST_F(QVDialogTest, EachDirectionEntersFromOneSideAndLeavesOnTheOpposite) {
    struct Case {
        int direction;
        engine::Vec2 start, end; // on the 320 × 480 window
    };
    // A place that is none of the computed start points, so it shows whether show() moved the
    // dialog or left it there.
    const engine::Vec2 standing(10, 20);
    const Case cases[] =
        {
            {0, {160, 720}, {160, -720}}, {1, {160, -720}, {160, 720}},
            {2, {480, 240}, {-480, 240}}, {3, {-480, 240}, {480, 240}},
            {7, standing, {160, 240}}, // no side: moves from where it stands and stays centred
        };
    // The cases share one scene, so each dialog has to be gone from the manager before the next is
    // shown; the last check in the loop makes sure.
    for (const Case& c : cases) {
        TestDialog* dialog = TestDialog::create(true, c.direction);
        engine::RefPtr<TestDialog> keep(dialog);
        dialog->setPosition(standing);
        dialog->show(0);
        // Directions 0 to 3 replace the standing position with a start outside the window, for
        // example 1.5 × 480 = 720 for direction 0. Direction 7 keeps it.
        EXPECT_EQ(dialog->getPosition(), c.start) << c.direction;
        runner.step(18);
        EXPECT_EQ(dialog->getPosition(), engine::Vec2(160, 240)) << c.direction;
        dialog->hide();
        runner.step(18);
        EXPECT_EQ(dialog->getPosition(), c.end) << c.direction;
        EXPECT_EQ(QVDialogManager::getInstance()->getCurrentDialog(), nullptr) << c.direction;
    }
}

TEST_F(QVDialogTest, DuringASceneTransitionADialogGoesOntoTheIncomingScene) {
    engine::Scene* next = engine::Scene::create();
    engine::Director::getInstance().replaceScene(engine::TransitionScene::create(1.0f, next));
    // One frame into a transition of one second, so the TransitionScene is still running when the
    // dialog is shown.
    runner.step();
    TestDialog* dialog = TestDialog::create();
    dialog->show(0);
    ASSERT_NE(dialog->getParent(), nullptr);
    // The container hangs on the scene that will stay, not on the transition that is passing.
    EXPECT_EQ(dialog->getParent()->getParent(), next);
}

TEST_F(QVDialogTest, HideDialogGoesAheadOfTheActionsWaitingBehindIt) {
    QVDialogManager* manager = QVDialogManager::getInstance();
    TestDialog* dialog = TestDialog::create();
    std::vector<std::string> order;
    dialog->addHideBeganCallback([&](Node*, QVDialog*) { order.push_back("hide"); }, 0);
    dialog->show(0);
    runner.step(18);

    manager->lock(dialog);
    // The lock holds this hide back as well, so it waits in the queue and no callback has run yet.
    manager->hideDialog();
    manager->addToQueue([&] { order.push_back("waiting"); });
    EXPECT_TRUE(order.empty());
    manager->unlock(dialog);
    // One unlock lets both through, the hide first, with no frame stepped in between.
    EXPECT_EQ(order, (std::vector<std::string>{"hide", "waiting"}));
}

TEST_F(QVDialogTest, NestedDialogsPauseAndResumeTheRightSubtrees) {
    TestDialog* lower = TestDialog::create();
    lower->show(0);
    runner.step(18);
    lower->scheduleUpdate();
    EXPECT_EQ(framesRun(lower), 1);

    TestDialog* upper = TestDialog::create();
    upper->show(0);
    Node* upperContainer = upper->getParent();
    // The two containers are siblings on the scene and not nested, so the lower dialog has to be
    // paused on its own account.
    EXPECT_EQ(upperContainer->getParent(), lower->getParent());
    runner.step(18);
    upper->scheduleUpdate();
    // Only the top dialog gets updates; both the lower dialog and the screen stand still.
    EXPECT_EQ(framesRun(lower), 0);
    EXPECT_EQ(framesRun(upper), 1);
    EXPECT_EQ(framesRun(screen), 0);

    upper->hide();
    runner.step(18);
    // Closing the top dialog wakes just the layer beneath it, which becomes the current one again.
    EXPECT_EQ(QVDialogManager::getInstance()->getCurrentDialog(), lower);
    EXPECT_EQ(framesRun(lower), 1);
    EXPECT_EQ(framesRun(screen), 0); // still under the lower dialog
}

TEST_F(QVDialogTest, SceneChangeForgetsTheOldDialogsWithoutHideCallbacks) {
    TestDialog* old = TestDialog::create();
    int hideCallbacks = 0;
    old->addHideBeganCallback([&](Node*, QVDialog*) { ++hideCallbacks; }, 0);
    old->addHideEndedCallback([&] { ++hideCallbacks; }, 0);
    old->show(0);
    runner.step(18);
    engine::RefPtr<Node> oldContainer = old->getParent();

    engine::Scene* next = engine::Scene::create();
    engine::Director::getInstance().replaceScene(next);
    // The scene is replaced during this step, so the next show() meets a manager that may still
    // list the old scene's dialog.
    runner.step();
    TestDialog* fresh = TestDialog::create();
    fresh->show(0);
    // Only the new dialog is listed, so the old one was dropped and not kept beneath it.
    EXPECT_EQ(QVDialogManager::getInstance()->getDialogs(), std::vector<QVDialog*>{fresh});
    EXPECT_EQ(fresh->getParent()->getParent(), next);
    EXPECT_EQ(oldContainer->getParent(), nullptr);
    // Forgetting is not hiding: clean-up that must also happen on a scene change cannot rely on
    // the hide callbacks.
    EXPECT_EQ(hideCallbacks, 0);
}

TEST_F(QVDialogTest, LockedQueueRunsOneActionPerUnlock) {
    QVDialogManager* manager = QVDialogManager::getInstance();
    std::vector<int> ran;
    manager->addToQueue([&] { ran.push_back(0); });
    EXPECT_EQ(ran, std::vector<int>{0}); // unlocked: runs at once

    // Never shown; it serves only as the holder of the lock.
    TestDialog* dialog = TestDialog::create(false);
    manager->lock(dialog);
    for (int i = 1; i <= 3; ++i) {
        // The index is captured by value, since the action runs after the loop has moved on.
        manager->addToQueue([&, i] { ran.push_back(i); });
    }
    EXPECT_EQ(ran.size(), 1u);
    manager->unlock(dialog);
    EXPECT_EQ(ran, (std::vector<int>{0, 1}));
    manager->unlock(dialog);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    // The lock was taken once, but each call to unlock releases a single action, so three calls
    // are needed to empty the queue.
    manager->unlock(dialog);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(QVDialogTest, HideDialogOnAnEmptyStackDoesNothing) {
    QVDialogManager::getInstance()->hideDialog();
    EXPECT_EQ(QVDialogManager::getInstance()->getCurrentDialog(), nullptr);
    // The screen still runs, so the call did not pause or resume anything by mistake.
    EXPECT_EQ(framesRun(screen), 1);
}

TEST_F(QVDialogTest, ResetForgetsTheDialogsTheLockAndTheWaitingActions) {
    QVDialogManager* manager = QVDialogManager::getInstance();
    TestDialog* dialog = TestDialog::create();
    dialog->show(0);
    runner.step(18);
    // Held here so the container can still be asked for its parent after the reset has taken it
    // off the scene.
    engine::RefPtr<Node> container = dialog->getParent();
    manager->lock(dialog);
    bool leftoverRan = false;
    manager->addToQueue([&] { leftoverRan = true; });

    manager->reset();
    EXPECT_TRUE(manager->getDialogs().empty());
    // The reset takes the container off the scene at once, with no hide transition and no frame
    // stepped.
    EXPECT_EQ(container->getParent(), nullptr);
    // No lock any more, and the action that waited behind it is gone.
    bool nextRan = false;
    manager->addToQueue([&] { nextRan = true; });
    // Running inside addToQueue shows that the lock is gone; with the lock in place it would have
    // waited.
    EXPECT_TRUE(nextRan);
    // Checked after a new action has run, so the old one was dropped and not merely delayed until
    // the queue next moved.
    EXPECT_FALSE(leftoverRan);
}

} // namespace
