// SDL events through the application into the engine: clicks, hovers and taps at pixels of a window
// of a size other than the default reach nodes at the right design points, a tap counts once,
// the game's keys, minimise and restore, closing the window; a window runs on the
// system clock.
#include "engine/director/Director.h"
#include "engine/director/EngineState.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerMouse.h"
#include "engine/events/EventListenerStick.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/platform/ClockSource.h"
#include "engine/platform/FrozenClock.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Scene.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/sdl/SdlDisplay.h"
#include "tests/sdl/SdlTestSupport.h"

#include <SDL.h>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::EventKeyboard;
using engine::Vec2;
using platform_sdl::SdlApplication;

// 300 × 600 pixels: 1.25 pixels per point, a design of 240 × 480 points.
constexpr int kWidth = 300;
// The height sets the scale: 600 pixels over 480 points gives 1.25 pixels a point, and the width
// follows as 300 / 1.25 = 240 points. Changing either size changes the design points expected in
// the tests below.
constexpr int kHeight = 600;

// Runs one application per test and gathers what its listeners hear in the vectors at the end of
// the class. The helpers build SDL events and hand them straight to handleEvent; touches, keys and
// hovers reach the listeners only once frame() runs, so a test sends its input, runs a frame and
// then compares the vectors.
class SdlInputTest : public ::testing::Test {
protected:
    // The drivers are chosen and the engine state reset before the application is built, and the
    // listeners are in place before the scene runs. The assertions stop a test early, since every
    // later step needs a working application and the design size the expected points are worked
    // out from.
    void SetUp() override {
        sdl_test::useDummyDrivers();
        engine::resetEngineState();
        platform_sdl::SdlApplicationOptions options;
        options.silent = true;
        options.frameWidth = kWidth;
        options.frameHeight = kHeight;
        options.writableFolder = folder.path().string();
        options.resourceRoot = PELLORA_RESOURCE_ROOT;
        app = std::make_unique<SdlApplication>(options);
        ASSERT_TRUE(app->isReady());
        ASSERT_EQ(app->view()->getDesignResolutionSize(), engine::Size(240, 480));

        scene = engine::Scene::create();
        auto* touches = engine::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            record("began", t);
            // Claims the touch, so that its moves and its end or cancellation are reported to this
            // listener too.
            return true;
        };
        touches->onTouchMoved = [this](engine::Touch* t, engine::Event*) { record("moved", t); };
        touches->onTouchEnded = [this](engine::Touch* t, engine::Event*) { record("ended", t); };
        touches->onTouchCancelled = [this](engine::Touch* t, engine::Event*) {
            record("cancelled", t);
        };
        dispatcher().addEventListenerWithFixedPriority(touches, 1);
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](EventKeyboard::KeyCode code, engine::Event*) {
            pressed.push_back(code);
        };
        keys->onKeyReleased = [this](EventKeyboard::KeyCode code, engine::Event*) {
            released.push_back(code);
        };
        dispatcher().addEventListenerWithFixedPriority(keys, 1);
        auto* mice = engine::EventListenerMouse::create();
        mice->onMouseMove = [this](const Vec2& at, engine::Event*) { hovers.push_back(at); };
        dispatcher().addEventListenerWithFixedPriority(mice, 1);
        auto* sticks = engine::EventListenerStick::create();
        sticks->onStickMoved = [this](const Vec2& tilt, engine::Event*) { tilts.push_back(tilt); };
        dispatcher().addEventListenerWithFixedPriority(sticks, 1);
        engine::Director::getInstance().runWithScene(scene);
        // Exactly one step runs here. The clock test at the end expects the time of this single
        // frame, so another one added here would break it.
        frame();
    }
    // The engine is reset while the application still exists. The scratch folder is a member, so
    // it goes only after both.
    void TearDown() override {
        engine::resetEngineState();
        app.reset();
    }

    static engine::EventDispatcher& dispatcher() {
        return *engine::Director::getInstance().getEventDispatcher();
    }
    void frame() { app->runFrame(1.0 / 60.0); }
    // Copies the id and the point at the moment of the callback, so the tests compare values and
    // keep no pointer to the touch.
    void record(const std::string& phase, engine::Touch* touch) {
        seen.push_back({phase, touch->getId(), touch->getLocation()});
    }

    // SDL_Event is a union in which motion and button events are laid out differently, so each
    // kind fills its own member. A device id of 0 stands for an ordinary mouse; SDL_TOUCH_MOUSEID
    // marks the mouse events SDL makes up from a finger.
    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.which = which;
            event.motion.x = x;
            event.motion.y = y;
            // Every motion sent here carries the left button's mask, even in the hover case, which
            // expects a hover and no touch all the same.
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.which = which;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        app->handleEvent(event);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not in pixels: (0.5, 0.5)
    // is pixel (150, 300) here.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        app->handleEvent(event);
    }
    void key(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = sym;
        event.key.keysym.scancode = scancode;
        event.key.repeat = repeat;
        app->handleEvent(event);
    }
    void window(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = id;
        app->handleEvent(event);
    }

    struct Seen {
        std::string phase;
        int id;
        Vec2 point;
    };
    // Declared before the application, which writes into it: members are destroyed in reverse
    // order, so the folder outlasts its user even if TearDown did not reset the application.
    sdl_test::ScratchFolder folder;
    std::unique_ptr<SdlApplication> app;
    engine::Scene* scene = nullptr;
    std::vector<Seen> seen;
    std::vector<EventKeyboard::KeyCode> pressed;
    std::vector<EventKeyboard::KeyCode> released;
    std::vector<Vec2> hovers;
    std::vector<Vec2> tilts;
};

// The small tolerance takes up float rounding in the division by the window's scale.
void expectPoint(const Vec2& actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 0.01f);
    EXPECT_NEAR(actual.y, y, 0.01f);
}

TEST_F(SdlInputTest, AClickReachesTheGameAtItsDesignPoint) {
    // Pixels (origin top-left) / 1.25, y turned up from the bottom of 480 points.
    mouse(SDL_MOUSEBUTTONDOWN, 150, 100);
    mouse(SDL_MOUSEMOTION, 160, 110);
    mouse(SDL_MOUSEBUTTONUP, 170, 120);
    EXPECT_TRUE(seen.empty()) << "input waits for the next frame";
    frame();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].phase, "began");
    // 150 / 1.25 = 120 across; 100 / 1.25 = 80 down from the top, so 480 − 80 = 400 up from the
    // bottom.
    expectPoint(seen[0].point, 120, 400);
    EXPECT_EQ(seen[1].phase, "moved");
    expectPoint(seen[1].point, 128, 392);
    EXPECT_EQ(seen[2].phase, "ended");
    expectPoint(seen[2].point, 136, 384);

    // Moving without a button down is not a touch but a hover; a finger's mouse never hovers.
    seen.clear();
    mouse(SDL_MOUSEMOTION, 10, 10);
    mouse(SDL_MOUSEMOTION, 20, 20, SDL_TOUCH_MOUSEID);
    frame();
    EXPECT_TRUE(seen.empty());
    ASSERT_EQ(hovers.size(), 1u);
    // Only the first motion arrives: 10 / 1.25 = 8 across and 480 − 8 = 472 up. The second came
    // from a finger's mouse.
    expectPoint(hovers[0], 8, 472);
}

TEST_F(SdlInputTest, AClickOnAButtonAtAKnownPixelPressesIt) {
    auto* button = engine::ControlButton::create("Play", "", 18);
    // 80 × 40 points centred on (60, 100) cover 20 … 100 across and 80 … 120 up; times 1.25, with
    // y turned, that gives the pixel ranges named below.
    button->setPreferredSize(engine::Size(80, 40));
    button->setPosition(60, 100); // pixels 25 … 125 across, 450 … 500 down
    scene->addChild(button);
    int clicks = 0;
    button->addTargetWithActionForControlEvents(
        scene, engine::Control::handler("click", [&clicks](engine::Ref*, auto) { ++clicks; }),
        engine::Control::EventType::TOUCH_UP_INSIDE);
    frame();

    // Pixel (110, 470) is the point (88, 104), inside the button.
    mouse(SDL_MOUSEBUTTONDOWN, 110, 470);
    mouse(SDL_MOUSEBUTTONUP, 110, 470);
    frame();
    EXPECT_EQ(clicks, 1);
    // Just below its lower edge.
    mouse(SDL_MOUSEBUTTONDOWN, 110, 505);
    mouse(SDL_MOUSEBUTTONUP, 110, 505);
    frame();
    // Pixel 505 down is 480 − 404 = 76 points up, 4 points under the edge at 80, so the count
    // stays where it was.
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlInputTest, ATapCountsOnceAndFingersAreTouchesOfTheirOwn) {
    // SDL reports the tap as a finger and again as a mouse click from the touch screen.
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    mouse(SDL_MOUSEBUTTONDOWN, 150, 300, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 9, 0.25f, 0.75f);
    finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    mouse(SDL_MOUSEBUTTONUP, 150, 300, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERUP, 9, 0.25f, 0.75f);
    frame();
    // Two fingers, each with a beginning and an end. Had the touch screen's mouse click counted as
    // well, there would be six entries.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].phase, "began");
    expectPoint(seen[0].point, 120, 240);
    EXPECT_EQ(seen[1].phase, "began");
    // 0.25 × 300 = 75 pixels, or 60 points; 0.75 × 600 = 450 pixels, or 360 points down and 120
    // up.
    expectPoint(seen[1].point, 60, 120);
    // The engine's ids are compared with each other and not with SDL's 7 and 9: what matters is
    // that the fingers differ and each keeps its id to the end.
    EXPECT_NE(seen[0].id, seen[1].id);
    EXPECT_EQ(seen[2].phase, "ended");
    EXPECT_EQ(seen[2].id, seen[0].id);
    EXPECT_EQ(seen[3].phase, "ended");
    EXPECT_EQ(seen[3].id, seen[1].id);
}

TEST_F(SdlInputTest, TheGamesKeysMapToTheEngineCodes) {
    struct Case {
        SDL_Keycode sym;
        SDL_Scancode scancode;
        EventKeyboard::KeyCode code;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, EventKeyboard::KeyCode::KEY_BACK},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, EventKeyboard::KeyCode::KEY_BACK},
        {SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, EventKeyboard::KeyCode::KEY_BACK},
        {SDLK_F1, SDL_SCANCODE_F1, EventKeyboard::KeyCode::KEY_MENU},
        {SDLK_MENU, SDL_SCANCODE_MENU, EventKeyboard::KeyCode::KEY_MENU},
        {SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, EventKeyboard::KeyCode::KEY_MENU},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, EventKeyboard::KeyCode::KEY_LEFT_ARROW},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, EventKeyboard::KeyCode::KEY_RIGHT_ARROW},
        {SDLK_UP, SDL_SCANCODE_UP, EventKeyboard::KeyCode::KEY_UP_ARROW},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, EventKeyboard::KeyCode::KEY_DOWN_ARROW},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, EventKeyboard::KeyCode::KEY_SPACE},
        {SDLK_TAB, SDL_SCANCODE_TAB, EventKeyboard::KeyCode::KEY_TAB},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, EventKeyboard::KeyCode::KEY_ENTER},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, EventKeyboard::KeyCode::KEY_ENTER},
        {SDLK_p, SDL_SCANCODE_P, EventKeyboard::KeyCode::KEY_P},
    };
    for (const Case& c : cases) {
        // Both lists are emptied for each key because the comparison below is with the whole list:
        // a doubled or stray code fails as surely as a missing one.
        pressed.clear();
        released.clear();
        key(SDL_KEYDOWN, c.sym, c.scancode);
        key(SDL_KEYDOWN, c.sym, c.scancode, 1); // held: the repeat is not a second press
        key(SDL_KEYUP, c.sym, c.scancode);
        frame();
        EXPECT_EQ(pressed, std::vector<EventKeyboard::KeyCode>{c.code}) << SDL_GetKeyName(c.sym);
        EXPECT_EQ(released, std::vector<EventKeyboard::KeyCode>{c.code}) << SDL_GetKeyName(c.sym);
    }
    // Pins the numbers as well as the names: renumbering the enumeration would pass the table
    // above, which uses the same enumerators on both sides.
    EXPECT_EQ(static_cast<int>(EventKeyboard::KeyCode::KEY_BACK), 6);
    EXPECT_EQ(static_cast<int>(EventKeyboard::KeyCode::KEY_MENU), 18);

    pressed.clear();
    key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A);
    frame();
    EXPECT_TRUE(pressed.empty()) << "keys the game does not use stay out";
}

TEST_F(SdlInputTest, APadPluggedInPlaysAndUnpluggedLetsGoOfWhatItHeld) {
    // The dummy driver's window never has the focus, without which SDL drops a pad's input.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // The joystick handle moves the virtual controls; the device index is what SDL needs to detach
    // the pad at the end.
    const sdl_test::VirtualPad plugged = sdl_test::plugVirtualPad();
    SDL_Joystick* pad = plugged.joystick;
    ASSERT_NE(pad, nullptr);
    frame(); // the pad arrives while the game runs
    const struct {
        SDL_GameControllerButton button;
        EventKeyboard::KeyCode code;
    } buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, EventKeyboard::KeyCode::KEY_PAD_A},
        {SDL_CONTROLLER_BUTTON_X, EventKeyboard::KeyCode::KEY_PAD_X},
        {SDL_CONTROLLER_BUTTON_B, EventKeyboard::KeyCode::KEY_BACK},
        {SDL_CONTROLLER_BUTTON_START, EventKeyboard::KeyCode::KEY_MENU},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, EventKeyboard::KeyCode::KEY_LEFT_ARROW},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, EventKeyboard::KeyCode::KEY_DOWN_ARROW},
    };
    for (const auto& b : buttons) {
        pressed.clear();
        released.clear();
        // The controller's enumerator is used as the raw button index, so the virtual pad has to
        // number its buttons in that order. Setting a button only stores its state; SDL reports it
        // at its next joystick update, hence the frames after each change.
        SDL_JoystickSetVirtualButton(pad, b.button, 1);
        frame();
        SDL_JoystickSetVirtualButton(pad, b.button, 0);
        frame();
        frame();
        EXPECT_EQ(pressed, std::vector<EventKeyboard::KeyCode>{b.code}) << b.button;
        EXPECT_EQ(released, std::vector<EventKeyboard::KeyCode>{b.code}) << b.button;
    }
    // The stick, y turned up; then the pad goes with A held and the stick pushed.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    frame();
    frame();
    ASSERT_FALSE(tilts.empty());
    // SDL's y axis grows downwards, so −32768 on both axes means left and up: (−1, 1). The last
    // tilt is taken because the two axes may be reported one after the other.
    expectPoint(tilts.back(), -1, 1);
    // Drops the release left over from the last button of the loop, so that only what the
    // unplugging causes is counted.
    released.clear();
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(plugged.device);
    frame();
    frame();
    // The test never lets go of A or centres the stick, so this release and the zero tilt below
    // can come only from the pad's removal.
    EXPECT_EQ(released, std::vector<EventKeyboard::KeyCode>{EventKeyboard::KeyCode::KEY_PAD_A});
    expectPoint(tilts.back(), 0, 0);
}

TEST_F(SdlInputTest, MinimiseAndRestoreCallTheHooksOnce) {
    int background = 0;
    int foreground = 0;
    app->setBackgroundHandler([&] { ++background; });
    app->setForegroundHandler([&] { ++foreground; });
    // Pressed and never released, so that a touch is still held when the window is minimised.
    mouse(SDL_MOUSEBUTTONDOWN, 150, 300);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(background, 1);
    EXPECT_TRUE(app->isInBackground());
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(foreground, 1);
    frame();
    // The beginning and one cancellation: the second minimise adds nothing, and the touch is not
    // reported as ended too.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].phase, "cancelled") << "a touch held while minimised is cancelled";
}

// With no handlers set, the application itself stops and restarts the director's animation.
TEST_F(SdlInputTest, WithoutHooksMinimiseStopsTheFrameLoopAndCloseEndsTheDirector) {
    engine::Director& director = engine::Director::getInstance();
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_FALSE(director.isAnimating());
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(director.isAnimating());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    frame(); // the event comes through SDL's queue
    EXPECT_TRUE(director.isEnded());
}

TEST_F(SdlInputTest, AResizedWindowKeepsTheHeightFixedAndClicksFollow) {
    SDL_SetWindowSize(app->display().window(), 450, 900);
    // The new size is taken up during a frame, so the view is checked only after one has run.
    frame();
    ASSERT_EQ(app->view()->getFrameSize(), engine::Size(450, 900));
    // 450 × 900 keeps the 1 : 2 shape, so the width stays at 240 points too; with the height
    // fixed, another shape would change it.
    EXPECT_EQ(app->view()->getDesignResolutionSize(), engine::Size(240, 480));
    seen.clear();
    mouse(SDL_MOUSEBUTTONDOWN, 225, 150); // 1.875 pixels per point now
    frame();
    ASSERT_EQ(seen.size(), 1u);
    // 225 / 1.875 = 120 and 480 − 150 / 1.875 = 400: the point the first click test reaches at
    // pixel (150, 100).
    expectPoint(seen[0].point, 120, 400);
}

TEST_F(SdlInputTest, AWindowsGameTimeIsItsStepsAndItsDateIsReal) {
    // Without a backend the engine's clock stands still; the window installs its step clock,
    // which starts at the real date.
    using namespace std::chrono;
    const int64_t now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_NE(engine::Platform::clock().wallMilliseconds(), engine::FrozenClock::kWallMilliseconds);
    // The clock was started in SetUp, before the date was read here; a minute of slack covers that
    // gap on a slow machine.
    EXPECT_NEAR(static_cast<double>(engine::Platform::clock().wallMilliseconds()),
                static_cast<double>(now), 60000.0);
    // One sixtieth of a second is 16666.67 microseconds, rounded up. Game time comes from the step
    // passed to runFrame, not from how long the test took.
    EXPECT_EQ(engine::Platform::clock().monotonicMicroseconds(), 16667) << "the one step run";
}

} // namespace
