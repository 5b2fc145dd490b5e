// The SDL application runs an engine application: its launch before the first frame (a failed
// launch ends the run without one), minimise and restore through its hooks, the window's title.
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/EngineState.h"
#include "engine/director/View.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/sdl/SdlDisplay.h"
#include "tests/sdl/SdlTestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform_sdl::SdlApplication;

// Stands in for the game and records what the SDL application asks of it. The constructor's flag
// decides whether the launch succeeds; a refused launch leaves the Director without a scene.
class SceneApplication : public engine::Application {
public:
    explicit SceneApplication(bool launches) : _launches(launches) {}
    bool launchFinished() override {
        // Read before a scene is started, so it shows whether any frame ran ahead of the launch.
        framesBeforeLaunch = engine::Director::getInstance().getTotalFrames();
        ++launches;
        if (_launches) {
            engine::Scene* scene = engine::Scene::create();
            scene->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 320, 480));
            engine::Director::getInstance().runWithScene(scene);
        }
        return _launches;
    }
    void enterBackground() override { hooks.push_back("background"); }
    void enterForeground() override { hooks.push_back("foreground"); }

    int launches = 0;
    // Starts at a value the test does not expect, so reading 0 later proves that the launch stored
    // it.
    uint64_t framesBeforeLaunch = 99;
    std::vector<std::string> hooks;

private:
    // The answer launchFinished() gives, not to be confused with the public count of its calls.
    bool _launches;
};

class SdlApplicationLaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdl_test::useDummyDrivers();
        engine::resetEngineState();
    }
    void TearDown() override {
        engine::resetEngineState();
        app.reset();
    }
    // Builds the application under test. It is given only a pointer, so the engine application
    // must outlive every run and event. A failed assertion here returns from this helper alone,
    // which is why the tests wrap the call in ASSERT_NO_FATAL_FAILURE.
    void start(engine::Application& application, bool window = false) {
        platform_sdl::SdlApplicationOptions options =
            sdl_test::offscreenOptions(folder, {0, 0, "", 0.0, window});
        options.windowTitle = "Varnik";
        // Makes run() end by itself: 0.1 s at 60 frames a second is the 6 frames the launch test
        // expects.
        options.runTime = 0.1;
        app = std::make_unique<SdlApplication>(options, &application);
        ASSERT_TRUE(app->isReady());
        // Each report overwrites the last, so framesShown ends as the final count, or stays 0 when
        // no frame was shown.
        app->setFrameShownHandler([this](uint64_t shown) { framesShown = shown; });
    }

    sdl_test::ScratchFolder folder;
    std::unique_ptr<SdlApplication> app;
    uint64_t framesShown = 0;
};

TEST_F(SdlApplicationLaunchTest, TheLaunchRunsOnceBeforeTheFirstFrame) {
    SceneApplication application(true);
    ASSERT_NO_FATAL_FAILURE(start(application));
    EXPECT_EQ(app->run(), 0);
    EXPECT_EQ(application.launches, 1);
    EXPECT_EQ(application.framesBeforeLaunch, 0u);
    EXPECT_EQ(framesShown, 6u) << "0.1 s of frames, each one reported";
}

// Both counts are needed: the Director's shows that no frame was run, the handler's that none was
// reported as shown.
TEST_F(SdlApplicationLaunchTest, AFailedLaunchEndsTheRunBeforeAnyFrame) {
    SceneApplication application(false);
    ASSERT_NO_FATAL_FAILURE(start(application));
    EXPECT_EQ(app->run(), SdlApplication::kLaunchFailed);
    EXPECT_EQ(engine::Director::getInstance().getTotalFrames(), 0u);
    EXPECT_EQ(framesShown, 0u);
}

TEST_F(SdlApplicationLaunchTest, MinimiseAndRestoreGoToTheApplication) {
    SceneApplication application(true);
    ASSERT_NO_FATAL_FAILURE(start(application));
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    for (const auto change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        event.window.event = static_cast<Uint8>(change);
        // Delivered directly, without run(), so the order of the recorded hooks depends only on
        // this loop.
        app->handleEvent(event);
    }
    EXPECT_EQ(application.hooks, (std::vector<std::string>{"background", "foreground"}));
    // These hooks only record their call, so a Director that stopped animating would mean the SDL
    // application had paused it on its own.
    EXPECT_TRUE(engine::Director::getInstance().isAnimating()) << "the hooks decide";
}

TEST_F(SdlApplicationLaunchTest, TheWindowHasTheEditionsTitleAndTheViewKeepsTheGamesName) {
    SceneApplication application(true);
    // Asks for a real window, since the title is read back from SDL's window; the other tests
    // leave this off.
    ASSERT_NO_FATAL_FAILURE(start(application, true));
    ASSERT_NE(app->display().window(), nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(app->display().window()), "Varnik");
    // The view's name does not follow windowTitle, so changing the title must leave it alone.
    EXPECT_EQ(app->view()->getName(), "Pellora");
}

} // namespace
