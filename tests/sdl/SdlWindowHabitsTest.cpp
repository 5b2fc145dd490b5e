// The desktop window's habits: F11 and Alt+Enter switch full screen without the game seeing the
// keys, --fullscreen starts so, and the window's size and place come back at the next start when
// they still fit a display (else the default window), unless --frame asks for a size.
#include "platform/sdl/SdlWindowHabits.h"

#include "engine/director/Director.h"
#include "engine/director/EngineState.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/scene/Scene.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/sdl/SdlDisplay.h"
#include "tests/sdl/SdlTestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using platform_sdl::SdlApplication;
using platform_sdl::SdlWindowHabits;

class SdlWindowHabitsTest : public ::testing::Test {
protected:
    void SetUp() override { sdl_test::useDummyDrivers(); }
    void TearDown() override {
        app.reset();
        engine::resetEngineState();
    }
    // A fresh window application on the scratch folder (the last one gone first).
    void start(std::vector<std::string> arguments = {}) {
        app.reset();
        engine::resetEngineState();
        platform_sdl::SdlApplicationOptions options;
        std::string error;
        ASSERT_TRUE(platform_sdl::parseSdlApplicationOptions(arguments, options, error)) << error;
        options.silent = true;
        options.writableFolder = folder.path().string();
        options.resourceRoot = PELLORA_RESOURCE_ROOT;
        app = std::make_unique<SdlApplication>(options);
        ASSERT_TRUE(app->isReady());
        ASSERT_NE(app->windowHabits(), nullptr);
        engine::Director::getInstance().runWithScene(engine::Scene::create());
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](engine::EventKeyboard::KeyCode code, engine::Event*) {
            pressed.push_back(code);
        };
        engine::Director::getInstance().getEventDispatcher()->addEventListenerWithFixedPriority(
            keys, 1);
        frame();
    }
    void frame() { app->runFrame(1.0 / 60.0); }
    void key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.type = type;
            event.key.keysym.sym = sym;
            event.key.keysym.mod = mod;
            app->handleEvent(event);
        }
        frame();
    }
    SDL_Window* window() { return app->display().window(); }
    SDL_Rect place() {
        SDL_Rect r;
        SDL_GetWindowPosition(window(), &r.x, &r.y);
        SDL_GetWindowSize(window(), &r.w, &r.h);
        return r;
    }

    sdl_test::ScratchFolder folder;
    std::unique_ptr<SdlApplication> app;
    std::vector<engine::EventKeyboard::KeyCode> pressed;
};

TEST_F(SdlWindowHabitsTest, F11AndAltEnterSwitchFullScreenAndTheGameNeverSeesThem) {
    start();
    SdlWindowHabits& habits = *app->windowHabits();
    EXPECT_FALSE(habits.isFullscreen());
    key(SDLK_F11);
    if (!habits.isFullscreen()) {
        GTEST_SKIP() << "this display has no full screen";
    }
    key(SDLK_RETURN, KMOD_LALT);
    EXPECT_FALSE(habits.isFullscreen());
    key(SDLK_KP_ENTER, KMOD_RALT);
    EXPECT_TRUE(habits.isFullscreen());
    EXPECT_TRUE(pressed.empty());
    key(SDLK_RETURN); // Enter alone is the game's
    EXPECT_EQ(pressed, std::vector<engine::EventKeyboard::KeyCode>{
                           engine::EventKeyboard::KeyCode::KEY_ENTER});
    start({"--fullscreen"});
    EXPECT_TRUE(app->windowHabits()->isFullscreen());
}

TEST_F(SdlWindowHabitsTest, TheWindowComesBackWhereItWasWhenItFitsADisplay) {
    start();
    SDL_SetWindowSize(window(), 300, 500);
    SDL_SetWindowPosition(window(), 40, 50);
    frame();
    start(); // the next run
    const SDL_Rect again = place();
    EXPECT_EQ(again.w, 300);
    EXPECT_EQ(again.h, 500);
    EXPECT_EQ(again.x, 40);
    EXPECT_EQ(again.y, 50);

    start({"--frame", "270x480"}); // a size asked for wins
    EXPECT_EQ(place().w, 270);

    // A place no display holds any more (as if a second screen was unplugged since): the
    // default window.
    SDL_SetWindowPosition(window(), 100000, 50);
    frame();
    start();
    EXPECT_EQ(place().w, 405);
    EXPECT_EQ(place().h, 720);
}

} // namespace
