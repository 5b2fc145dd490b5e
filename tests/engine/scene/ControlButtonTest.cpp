/*
 * Drives a button with simulated taps and touches and checks which handlers fire, how often, and
 * how the button looks meanwhile. The fixture runs a Screen in a headless runner; the screen
 * builds one button centred at (160, 240) and appends every event its handler receives to clicks,
 * which the tests compare after a tap. A handler is registered for a target under a key and a set
 * of events, and removal matches on the same three. SetUp runs one frame with the scene before a
 * test sends input.
 */
#include "engine/scene/ControlButton.h"

#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "platform/headless/HeadlessRunner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Control;
using engine::ControlButton;
using engine::Vec2;
using platform_headless::HeadlessRunner;

using Event = Control::EventType;

// A screen with a button in the middle and a handler method, wired the way screens wire
// their buttons.
class Screen : public engine::Scene {
public:
    // The callback runs init before create returns, so callers can use button straight away.
    static Screen* create() {
        return engine::autoreleased(new Screen(), [](Screen& screen) { screen.init(); });
    }
    void onPauseClicked(engine::Ref* sender, Event event) {
        clicks.push_back(event);
        EXPECT_EQ(sender, button);
    }
    // Removes the connection first, so that it exists exactly once however often this runs.
    void connect() {
        // Control::handler builds a new object on each call, so the removal cannot rest on object
        // identity. It finds the earlier registration by the key made from the method, the target
        // and the event.
        button->removeTargetWithActionForControlEvents(
            this, Control::handler(this, &Screen::onPauseClicked), Event::TOUCH_UP_INSIDE);
        button->addTargetWithActionForControlEvents(
            this, Control::handler(this, &Screen::onPauseClicked), Event::TOUCH_UP_INSIDE);
    }

    // Set by init and held by the scene tree, not by this pointer. A test that takes the button
    // out of the tree also clears it.
    ControlButton* button = nullptr;
    // One entry for each call of onPauseClicked, in the order of the calls.
    std::vector<Event> clicks;

protected:
    bool init() override {
        Scene::init();
        // Five characters of 0.6 × 20 = 12 points make the 60; the margins count on both sides, so
        // the button is 60 + 48 = 108 wide and 20 + 24 = 44 tall.
        button = ControlButton::create("PAUSE", "", 20); // 60 × 20 text, 24 / 12 margins
        button->setPosition(160, 240);                   // spans (106, 218) to (214, 262)
        addChild(button);
        return true;
    }
};

// A screen of a game mode: it wires the handler of its base class from its own code.
class ModeScreen : public Screen {
public:
    // Hides the create of the base class, which would build a plain Screen without
    // connectFromMode.
    static ModeScreen* create() {
        return engine::autoreleased(new ModeScreen(), [](ModeScreen& screen) { screen.init(); });
    }
    void connectFromMode() {
        // Names the method through Screen although this is a ModeScreen here. The key has to equal
        // the one connect makes, or the removal would miss the first handler and a tap would fire
        // twice.
        button->removeTargetWithActionForControlEvents(
            this, Control::handler(this, &Screen::onPauseClicked), Event::TOUCH_UP_INSIDE);
        button->addTargetWithActionForControlEvents(
            this, Control::handler(this, &Screen::onPauseClicked), Event::TOUCH_UP_INSIDE);
    }
};

class ControlButtonTest : public ::testing::Test {
protected:
    // The runner is a member, so it is already built when the scene is handed to the director.
    void SetUp() override {
        screen = Screen::create();
        engine::Director::getInstance().runWithScene(screen);
        runner.step();
    }
    HeadlessRunner runner;
    Screen* screen = nullptr;
};

// Checks the count of registrations and the calls themselves, because a handler stored twice would
// show in both. The second tap finds the button by name instead of by position, and the tap after
// the removal must leave clicks at 2.
TEST_F(ControlButtonTest, RemovedThenAddedHandlerFiresExactlyOnce) {
    screen->connect();
    screen->connect();
    screen->connect();
    EXPECT_EQ(screen->button->getHandlerCount(Event::TOUCH_UP_INSIDE), 1u);

    runner.tap(Vec2(160, 240));
    EXPECT_EQ(screen->clicks, std::vector<Event>{Event::TOUCH_UP_INSIDE});
    screen->button->setName("btnPause");
    runner.tapNode(*runner.findNode("btnPause"));
    EXPECT_EQ(screen->clicks.size(), 2u);

    screen->button->removeTargetWithActionForControlEvents(
        screen, Control::handler(screen, &Screen::onPauseClicked), Event::TOUCH_UP_INSIDE);
    runner.tap(Vec2(160, 240));
    EXPECT_EQ(screen->clicks.size(), 2u);
}

TEST(ControlButton, SubclassNamingItsBaseMethodGetsTheSameKey) {
    // The fixture always runs a plain Screen, so this test repeats its set-up with a ModeScreen.
    HeadlessRunner runner;
    ModeScreen* screen = ModeScreen::create();
    engine::Director::getInstance().runWithScene(screen);
    runner.step();
    screen->connect();         // as the base class wires it when its layout has loaded
    screen->connectFromMode(); // and again from the subclass
    EXPECT_EQ(screen->button->getHandlerCount(Event::TOUCH_UP_INSIDE), 1u);
    runner.tap(Vec2(160, 240));
    EXPECT_EQ(screen->clicks.size(), 1u);
}

TEST_F(ControlButtonTest, HandlersWithOtherKeysOrTargetsAreLeftAlone) {
    int lambdaCalls = 0;
    ControlButton* button = screen->button;
    // One registration covers two events under one key, so a full tap calls the lambda twice: once
    // for the touch going down and once for its release inside.
    button->addTargetWithActionForControlEvents(
        screen, Control::handler("count", [&](engine::Ref*, Event) { ++lambdaCalls; }),
        Event::TOUCH_UP_INSIDE | Event::TOUCH_DOWN);
    screen->connect();
    // Another method key, and the same key for another target: neither matches.
    button->removeTargetWithActionForControlEvents(screen, "other", Event::TOUCH_UP_INSIDE);
    button->removeTargetWithActionForControlEvents(button, "count", Event::TOUCH_UP_INSIDE);
    runner.tap(Vec2(160, 240));
    EXPECT_EQ(lambdaCalls, 2); // down and up inside
    EXPECT_EQ(screen->clicks.size(), 1u);

    // Removing one of its events keeps the other.
    button->removeTargetWithActionForControlEvents(screen, "count", Event::TOUCH_UP_INSIDE);
    // The lambda now hears only TOUCH_DOWN and goes from 2 to 3, while the screen's own handler
    // records its second click.
    runner.tap(Vec2(160, 240));
    EXPECT_EQ(lambdaCalls, 3);
    // An empty key removes every handler of the target.
    button->removeTargetWithActionForControlEvents(screen, "",
                                                   Event::TOUCH_UP_INSIDE | Event::TOUCH_DOWN);
    // The empty key took the screen's own method handler along with the lambda, so both counts
    // stay where the previous tap left them.
    runner.tap(Vec2(160, 240));
    EXPECT_EQ(lambdaCalls, 3);
    EXPECT_EQ(screen->clicks.size(), 2u);
}

TEST_F(ControlButtonTest, HighlightedWhilePressedAndFiresOnlyWhenReleasedInside) {
    ControlButton* button = screen->button;
    screen->connect();
    button->setTitleForState("PRESSED", Control::State::HIGHLIGHTED);
    button->setTitleColorForState(engine::Color3B(255, 0, 0), Control::State::HIGHLIGHTED);

    // Off the centre but within the button's (106, 218) to (214, 262), so the press is claimed.
    runner.touchBegan(Vec2(120, 230));
    runner.step();
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(button->getTitleLabel()->getString(), "PRESSED");
    EXPECT_EQ(button->getTitleLabel()->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);

    runner.touchMoved(Vec2(10, 10)); // dragged off: no longer highlighted
    runner.step();
    EXPECT_FALSE(button->isHighlighted());
    // The touch began on the button but ends outside it, so TOUCH_UP_INSIDE does not fire, and the
    // normal title and scale are back.
    runner.touchEnded(Vec2(10, 10));
    runner.step();
    EXPECT_TRUE(screen->clicks.empty());
    EXPECT_EQ(button->getTitleLabel()->getString(), "PAUSE");
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);

    runner.tap(Vec2(300, 400)); // began outside: never claimed
    EXPECT_TRUE(screen->clicks.empty());
    // One point in from (214, 262) on both axes. The text itself ends at (190, 250), so this shows
    // that the margins take touches too.
    runner.tap(Vec2(213, 261)); // just inside the corner
    EXPECT_EQ(screen->clicks.size(), 1u);
}

// Tries three ways of blocking the button, each undone before the next, so that only one is in
// force during a tap. The last tap shows that the button works again once all are lifted.
TEST_F(ControlButtonTest, DisabledHiddenOrPausedButtonsIgnoreTouches) {
    ControlButton* button = screen->button;
    screen->connect();

    button->setEnabled(false);
    EXPECT_EQ(button->getState(), Control::State::DISABLED);
    runner.tap(Vec2(160, 240));
    button->setEnabled(true);

    // Hides the screen and not the button: an invisible ancestor is enough to keep touches away.
    screen->setVisible(false);
    runner.tap(Vec2(160, 240));
    screen->setVisible(true);

    screen->pauseRecursive();
    runner.tap(Vec2(160, 240));
    // Covers the three taps above together, since clicks is not cleared between them.
    EXPECT_TRUE(screen->clicks.empty());

    screen->resumeRecursive();
    runner.tap(Vec2(160, 240));
    EXPECT_EQ(screen->clicks.size(), 1u);
}

TEST_F(ControlButtonTest, ButtonSwallowsTheTouchesItClaimsFromTheSceneBeneath) {
    screen->connect();
    int sceneTouches = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++sceneTouches;
        return true;
    };
    // The listener hangs on the screen, the button's parent, so the button is asked first and the
    // listener sees only what the button does not claim.
    engine::Director::getInstance().getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, screen);

    runner.tap(Vec2(160, 240));
    EXPECT_EQ(screen->clicks.size(), 1u);
    EXPECT_EQ(sceneTouches, 0);
    // The button's lower edge is at 218, so a touch at 100 misses it.
    runner.tap(Vec2(160, 100)); // beside the button: the scene aims
    EXPECT_EQ(sceneTouches, 1);
    screen->button->setEnabled(false); // a refused touch goes on to the scene
    runner.tap(Vec2(160, 240));
    EXPECT_EQ(sceneTouches, 2);
}

TEST_F(ControlButtonTest, HandlerMayRemoveTheButtonWhileItFires) {
    ControlButton* button = screen->button;
    int calls = 0;
    // "close" is registered ahead of "after" and removes the button in the middle of the event.
    // The button must outlive the whole round of handlers for "after" to be called as well.
    button->addTargetWithActionForControlEvents(
        screen,
        Control::handler("close",
                         [&](engine::Ref*, Event) {
                             ++calls;
                             screen->button->removeFromParent();
                             screen->button = nullptr;
                         }),
        Event::TOUCH_UP_INSIDE);
    button->addTargetWithActionForControlEvents(
        screen, Control::handler("after", [&](engine::Ref*, Event) { ++calls; }),
        Event::TOUCH_UP_INSIDE);
    // Both handlers count here. The second tap finds no button at that place, so the total stays
    // 2.
    runner.tap(Vec2(160, 240));
    EXPECT_EQ(calls, 2); // the handlers of that event still ran, on a live button
    runner.tap(Vec2(160, 240));
    EXPECT_EQ(calls, 2);
}

TEST_F(ControlButtonTest, BackgroundPictureSizesTheButtonAndFollowsTheState) {
    engine::SpriteFrame* normal =
        engine::SpriteFrame::create("/art/ui.png", engine::Rect(0, 0, 80, 40));
    engine::SpriteFrame* pressed =
        engine::SpriteFrame::create("/art/ui.png", engine::Rect(0, 40, 80, 40));
    // The text alone would give 24 + 48 = 72 by 44 points. With a background frame the button
    // takes the frame's 80 × 40 instead.
    ControlButton* button = ControlButton::create("OK", "", 20, normal);
    button->setBackgroundSpriteFrameForState(pressed, Control::State::HIGHLIGHTED);
    EXPECT_EQ(button->getContentSize(), engine::Size(80, 40));
    // No frame was set for DISABLED, so the lookup falls back to the one for the normal state.
    EXPECT_EQ(button->getBackgroundSpriteFrameForState(Control::State::DISABLED), normal);
    button->setHighlighted(true);
    EXPECT_EQ(button->getBackgroundSprite()->getSpriteFrame(), pressed);
    button->setPreferredSize(engine::Size(160, 40));
    // The picture is stretched to the preferred width: 160 / 80 = 2.
    EXPECT_FLOAT_EQ(button->getBackgroundSprite()->getScaleX(), 2.0f);
}

} // namespace
