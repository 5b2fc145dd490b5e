// The checker of the monkey finds each kind of fault it is there for, and none on a game that
// plays as it should.
#include "testing/GameInvariants.h"

#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/MainGameLevel.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/Context.h"
#include "Classes/shell/PluginUtils.h"
#include "engine/actions/MoveActions.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/LiveObjects.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "plugins/testing/RecordingPlugins.h"
#include "testing/GameRunner.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using pellora::EggSprite;
using pellora::MainGame;
using pellora::testing::GameInvariants;
using pellora::testing::GameRunner;

// The tests build a game situation, spoil one thing in it and compare the checker's fault texts
// with what was spoiled. Board tests put Level 1 on screen and pass the game to checkBoard, frame
// tests run scenes through the director and call checkFrame after a step, and the last test
// compares the live objects before and after a whole run. The director is shared by the process,
// so each test starts its own runner and leaves its objects to be destroyed at the end of its
// scope.
platform_headless::HeadlessOptions gameOptions() {
    platform_headless::HeadlessOptions options;
    options.resourceRoot = PELLORA_RESOURCE_ROOT;
    return options;
}

// Level 1 on screen with the launch's context and recording services.
class LevelOnScreen {
public:
    // The services are installed and the context made before the scene is built. The step then
    // runs a first frame, so the tests meet a level that is already on screen.
    LevelOnScreen() : _runner(gameOptions()) {
        pellora::PluginUtils::install(_fakes.set());
        _context = pellora::Context::create();
        pellora::PluginUtils::initialize();
        engine::Director::getInstance().runWithScene(MainGame::Level::scene());
        _runner.step();
    }
    // The body runs before the members are destroyed, so the director is reset while the context,
    // the runner and the fakes still exist.
    ~LevelOnScreen() { engine::Director::getInstance().reset(); }

    GameRunner& runner() { return _runner; }
    MainGame& game() { return *MainGame::getInstance(); }
    // The egg of the first occupied cell of row 0.
    EggSprite* topEgg() {
        for (int column = 0; column < 8; ++column) {
            if (EggSprite* egg = game().getEggAt(column, 0)) {
                return egg;
            }
        }
        // Null when row 0 is empty, which callers must check before using the egg.
        return nullptr;
    }

private:
    // Members are destroyed in reverse order, so the fakes outlive the runner and the context.
    plugins::RecordingPlugins _fakes;
    GameRunner _runner;
    engine::RefPtr<pellora::Context> _context;
};

// Looks for a part of a fault, so the cases need not spell out the changing details of the full
// text.
bool mentions(const std::vector<std::string>& faults, const std::string& text) {
    for (const std::string& fault : faults) {
        if (fault.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(GameInvariants, FindsEachBoardFaultAndNoneOnABoardAsLaidOut) {
    struct Case {
        const char* what;
        std::function<void(LevelOnScreen&, EggSprite&)> spoil;
        // A part of the expected fault; empty when the board must pass.
        const char* fault;
    };
    const Case cases[] = {
        {"the board as the level lays it out", [](LevelOnScreen&, EggSprite&) {}, ""},
        // Both sides of the 0.01-point tolerance.
        {"an egg 0.005 points off its cell",
         [](LevelOnScreen&, EggSprite& egg) { egg.setPositionX(egg.getPositionX() + 0.005f); }, ""},
        {"an egg 0.02 points off its cell",
         [](LevelOnScreen&, EggSprite& egg) { egg.setPositionY(egg.getPositionY() + 0.02f); },
         "rests at"},
        {"an egg off its cell while it moves",
         [](LevelOnScreen&, EggSprite& egg) {
             // The egg is moved up 5 points and the action would bring it back down over one
             // second. No frame runs between here and the check, so the egg is still 5 points off
             // with its action pending.
             egg.setPositionY(egg.getPositionY() + 5.0f);
             egg.runAction(engine::MoveBy::create(1.0f, engine::Vec2(0.0f, -5.0f)));
         },
         ""},
        {"an egg taken out of its cell behind the board model's back",
         [](LevelOnScreen& level, EggSprite& egg) {
             // The egg's column is not passed in, so it is found by comparing pointers along row
             // 0.
             for (int column = 0; column < 8; ++column) {
                 if (level.game().getEggAt(column, 0) == &egg) {
                     level.game().setEggAt(column, 0, nullptr);
                 }
             }
         },
         "the board model counts"},
        {"an egg under another parent",
         [](LevelOnScreen& level, EggSprite& egg) {
             // Holds a reference while the egg has no parent. Without it, removeFromParent could
             // release the last one and the addChild below would take a destroyed egg.
             engine::RefPtr<EggSprite> kept(&egg);
             egg.removeFromParent();
             level.game().addChild(&egg);
         },
         "not a child of boardItems"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new level for each case, so one case's damage does not reach the next.
        LevelOnScreen level;
        EggSprite* egg = level.topEgg();
        ASSERT_NE(egg, nullptr);
        c.spoil(level, *egg);
        const std::vector<std::string> faults = GameInvariants::checkBoard(level.game());
        // An empty text starts with its terminating zero, which reads as false and selects the
        // branch for boards that must pass. The other branch accepts further faults beside the
        // expected one.
        if (*c.fault) {
            EXPECT_TRUE(mentions(faults, c.fault)) << ::testing::PrintToString(faults);
        } else {
            EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
        }
    }
}

// A screen that registers a named-event listener when it enters and forgets it when it leaves.
class ForgetfulScreen : public engine::Layer {
public:
    static ForgetfulScreen* create() {
        return engine::autoreleased(new ForgetfulScreen(),
                                    [](ForgetfulScreen& screen) { return screen.init(); });
    }
    // The expected fault names the screen by this text.
    const char* getClassName() const override { return "ForgetfulScreen"; }
    void onEnter() override {
        engine::Layer::onEnter();
        engine::Director::getInstance().getEventDispatcher()->addCustomEventListener(
            "forgotten", [](engine::EventCustom*) {});
    }
};

engine::Scene* sceneOf(engine::Node* screen) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(screen);
    return scene;
}

TEST(GameInvariants, NamesAScreenThatLeftAListenerBehind) {
    GameRunner runner;
    GameInvariants invariants;
    engine::Director& director = engine::Director::getInstance();
    director.runWithScene(sceneOf(engine::Layer::create()));
    runner.step();
    director.replaceScene(sceneOf(ForgetfulScreen::create()));
    runner.step();
    // A screen that cleans up after itself passes.
    EXPECT_TRUE(invariants.checkFrame().empty());
    // Takes the listening screen off while its listener stays registered. The same listener was no
    // fault in the check above, when its screen was still running.
    director.replaceScene(sceneOf(engine::Layer::create()));
    runner.step();
    const std::vector<std::string> faults = invariants.checkFrame();
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find("ForgetfulScreen left 1 listeners behind"), std::string::npos)
        << faults[0];
}

TEST(GameInvariants, FindsTwoGameScenes) {
    GameRunner runner;
    GameInvariants invariants;
    engine::Scene* scene = engine::Scene::create();
    // Both games go under one scene, so the count within the running scene and the count of living
    // games should each come to two.
    scene->addChild(MainGame::Level::create());
    scene->addChild(MainGame::Level::create());
    engine::Director::getInstance().runWithScene(scene);
    runner.step();
    const std::vector<std::string> faults = invariants.checkFrame();
    EXPECT_TRUE(mentions(faults, "2 game scenes in the running scene"))
        << ::testing::PrintToString(faults);
    // The count of living games needs the register of live objects, so it is expected only in
    // builds that keep one.
    if (engine::LiveObjects::isKept()) {
        EXPECT_TRUE(mentions(faults, "2 game scenes alive")) << ::testing::PrintToString(faults);
    }
}

TEST(GameInvariants, AfterTheResetsOfAWholeLaunchNothingIsLeftAlive) {
    if (!engine::LiveObjects::isKept()) {
        GTEST_SKIP() << "this build keeps no register of live objects";
    }
    // Taken before anything is launched, so objects that already exist are not held against the
    // run.
    const size_t before = engine::LiveObjects::count();
    {
        // The launch, the splash and the menu, then Level mode: every process-wide object the
        // game makes on the way is on the runner's reset list.
        plugins::RecordingPlugins fakes;
        // Declared before the runner and so destroyed after it, as are the fakes. The runner's
        // teardown can still reach both.
        pellora::AppDelegate delegate;
        GameRunner runner(gameOptions());
        pellora::PluginUtils::install(fakes.set());
        ASSERT_TRUE(runner.launch(delegate));
        runner.advance(3.0);
        engine::Director::getInstance().replaceScene(MainGame::Level::scene());
        runner.advance(1.0);
    }
    // Asked after the block has closed, when the runner and its helpers are gone. An empty answer
    // means nothing was left.
    EXPECT_EQ(GameInvariants::leftAlive(before), "");

    // And what a run keeps past its end is named.
    engine::RefPtr<engine::Node> kept;
    {
        GameRunner runner;
        // The reference is declared outside the block, so this one node outlives its runner and
        // has to be reported with a count of one.
        kept = engine::Node::create();
    }
    EXPECT_NE(GameInvariants::leftAlive(before).find("engine::Node x1"), std::string::npos)
        << GameInvariants::leftAlive(before);
}

} // namespace
