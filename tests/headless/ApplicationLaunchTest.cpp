// The application hooks as the headless runner drives them: the surface attributes before the
// launch, the launch's answer, and background / foreground once per change of state.
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "platform/headless/HeadlessRunner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Notes each hook call in order and answers the launch with the value given to the constructor, so
// a test can compare the whole sequence at once.
class RecordingApplication : public engine::Application {
public:
    explicit RecordingApplication(bool launches) : _launches(launches) {}
    ContextAttributes glContextAttributes() const override {
        calls.push_back("attributes");
        ContextAttributes attributes;
        // A recognisable value: finding 16 in the runner afterwards shows that it kept the
        // attributes returned by this hook.
        attributes.depth = 16;
        return attributes;
    }
    bool launchFinished() override {
        calls.push_back("launch");
        return _launches;
    }
    void enterBackground() override { calls.push_back("background"); }
    void enterForeground() override { calls.push_back("foreground"); }

    // Mutable because the attributes hook is const and still has to note its call.
    mutable std::vector<std::string> calls;

private:
    bool _launches;
};

using Calls = std::vector<std::string>;

TEST(ApplicationLaunch, AttributesComeFirstAndTheLaunchAnswersForItself) {
    // A refused launch must show the same two calls as an accepted one. Runner and application are
    // built anew each round, and the application, declared last, is destroyed first.
    for (const bool launches : {true, false}) {
        platform_headless::HeadlessRunner runner;
        RecordingApplication app(launches);
        EXPECT_EQ(engine::Application::getInstance(), &app);
        EXPECT_EQ(runner.launch(app), launches);
        EXPECT_EQ(app.calls, (Calls{"attributes", "launch"}));
        EXPECT_EQ(runner.contextAttributes().depth, 16);
    }
    // Both rounds have ended, so the destructor of the application must have cleared the global
    // pointer rather than left it dangling.
    EXPECT_EQ(engine::Application::getInstance(), nullptr) << "gone with its object";
}

// Constructing a second application while the first is alive must not take over the global
// pointer.
TEST(ApplicationLaunch, OnlyTheFirstApplicationIsTheOne) {
    RecordingApplication first(true);
    RecordingApplication second(true);
    EXPECT_EQ(engine::Application::getInstance(), &first);
}

TEST(ApplicationLaunch, BackgroundAndForegroundReachTheHooksOncePerChange) {
    platform_headless::HeadlessRunner runner;
    RecordingApplication app(true);
    runner.launch(app);
    runner.enterBackground();
    // The repeated call finds the runner already in the background and must not reach the hook
    // again; the same holds for the second foreground call below.
    runner.enterBackground();
    EXPECT_TRUE(runner.isInBackground());
    runner.enterForeground();
    runner.enterForeground();
    EXPECT_EQ(app.calls, (Calls{"attributes", "launch", "background", "foreground"}));
    EXPECT_TRUE(engine::Director::getInstance().isAnimating())
        << "the hooks decide, not the runner";
}

// With no application there are no hooks to call, so the runner itself stops and restarts the
// director's animation.
TEST(ApplicationLaunch, WithoutAnApplicationTheFrameLoopStopsAndStarts) {
    platform_headless::HeadlessRunner runner;
    runner.enterBackground();
    EXPECT_FALSE(engine::Director::getInstance().isAnimating());
    runner.enterForeground();
    EXPECT_TRUE(engine::Director::getInstance().isAnimating());
}

} // namespace
