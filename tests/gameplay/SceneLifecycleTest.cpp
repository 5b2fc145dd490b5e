// The game scene's moments and its fit to the screen: what entering starts (music, the
// thrower's timelines, the listeners, the banner after 2 s, the screen report), the banner
// again 1 s after a popup, what leaving takes away, the way back to the menu (asking first once
// a shot is in the game), and the board and walls at the narrowest and widest screens.
#include "Classes/gameplay/Dinosaur.h"
#include "Classes/gameplay/MainGameLevel.h"
#include "Classes/screens/QuestionPopup.h"
#include "Classes/screens/SettingPopup.h"
#include "Classes/shell/GameEvents.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "qv/QVDialogManager.h"
#include "tests/gameplay/LevelGameFixture.h"

#include <cmath>

namespace gameplay_test {
namespace {

using engine::Vec2;

using SceneLifecycleTest = LevelGameFixture;

// The events a Level scene listens to.
std::vector<const qv::detail::QVEventBase*> sceneEvents() {
    using namespace pellora::event;
    return {
        &NewLevel,          &FINISH_SHOOTING_EVENT, &LEVEL_FAIL_EVENT,     &COMPRESSOR_DOWN_EVENT,
        &LEVEL_CLEAR_EVENT, &SHOW_LEVEL_FAIL_SPR,   &SHOOT_ITEM_TIME_EVENT};
}

size_t listenersOf(const qv::detail::QVEventBase& event) {
    return engine::Director::getInstance().getEventDispatcher()->getListenerCount(
        event.getDispatchName());
}

TEST_F(SceneLifecycleTest, EnteringStartsTheGameAndLeavingTakesItsListenersAway) {
    startLevel(1);
    const auto music =
        runner().audio().recordsOf(platform_headless::AudioRecorder::Call::PlayMusic);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_NE(music[0].path.find("background.mp3"), std::string::npos);
    auto* timelines = dynamic_cast<engine::TimelinePlayer*>(game()->getThrower()->getUserObject());
    ASSERT_NE(timelines, nullptr);
    // The first egg was thrown while the layout loaded, before the thrower had its timelines.
    EXPECT_EQ(timelines->getRunningTimelineName(), "Normal");
    EXPECT_EQ(fakes->analytics->callsOf("logScreen").back().arguments,
              std::vector<std::string>{"MainGame"});
    for (const qv::detail::QVEventBase* event : sceneEvents()) {
        EXPECT_EQ(listenersOf(*event), 2u) << event->getKey() << ": the scene's and the test's";
    }
    // The pause button in the menu button's place, at 0.8.
    engine::Node* pause = runner().findNode("btnPause");
    engine::Node* menu = runner().findNode("btnMenu");
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(pause->getPosition(), menu->getPosition());
    EXPECT_FLOAT_EQ(pause->getParent()->getScale(), 0.8f);

    fakes->placementAds->setAvailable("banner", true);
    takeServiceCalls();
    runner().step(110); // 1.85 s after entering
    EXPECT_TRUE(takeServiceCalls(R"(PlacementAds.show("banner"))").empty());
    runner().step(10);
    EXPECT_EQ(takeServiceCalls(R"(PlacementAds.show("banner"))").size(), 1u);

    // A popup pauses the scene; once it has gone the banner comes back 1 s later.
    runner().keyReleased(engine::EventKeyboard::KeyCode::KEY_MENU);
    runner().step(30);
    ASSERT_NE(dynamic_cast<pellora::SettingPopup*>(topDialog()), nullptr);
    topDialog()->hide();
    ASSERT_TRUE(stepUntil([this] { return topDialog() == nullptr; }));
    takeServiceCalls();
    runner().step(55);
    EXPECT_TRUE(takeServiceCalls(R"(PlacementAds.show("banner"))").empty());
    runner().step(10);
    EXPECT_EQ(takeServiceCalls(R"(PlacementAds.show("banner"))").size(), 1u);

    engine::Director::getInstance().replaceScene(engine::Scene::create());
    runner().step(2);
    for (const qv::detail::QVEventBase* event : sceneEvents()) {
        EXPECT_EQ(listenersOf(*event), 1u) << event->getKey() << ": the test's alone";
    }
    EXPECT_FALSE(
        runner().audio().recordsOf(platform_headless::AudioRecorder::Call::PauseMusic).empty());
}

TEST_F(SceneLifecycleTest, TheBoardIsCentredOnTheBottomLineAtEveryWidth) {
    struct Case {
        float framePixels; // width; the height is 720 pixels, 480 points
        float points;
    };
    for (const Case c : {Case{405, 270}, Case{540, 360}}) {
        startLevel(1, {c.framePixels, 720});
        const engine::Rect& board = game()->getBoardRect();
        EXPECT_FLOAT_EQ(board.size.width, 240.0f);
        EXPECT_NEAR(board.size.height, 315.78f, 0.01f);
        EXPECT_FLOAT_EQ(board.origin.x, (c.points - 240.0f) / 2);
        engine::Node* line = runner().findNode("overLine");
        EXPECT_FLOAT_EQ(board.origin.y,
                        line->getParent()->convertToWorldSpace(line->getPosition()).y);
        // The walls on the board's edges, reaching from the bottom past the top of the screen;
        // the background covers the screen.
        engine::Node* left = runner().findNode("wallLeft");
        engine::Node* right = runner().findNode("wallRight");
        EXPECT_FLOAT_EQ(left->getPositionX(), board.origin.x);
        EXPECT_FLOAT_EQ(right->getPositionX(), board.getMaxX());
        EXPECT_GE(left->getBoundingBox().size.height, 480.0f + 20.0f - 0.01f);
        const engine::Rect cover = runner().findNode("background")->getBoundingBox();
        EXPECT_LE(cover.getMinX(), 0.0f);
        EXPECT_GE(cover.getMaxX(), c.points);
        // The ceiling sits on the board's top.
        engine::Node* top = runner().findNode("wallTop");
        EXPECT_NEAR(top->getBoundingBox().getMinY(), board.getMaxY(), 0.01f);
        // Nothing to press and no egg in the bottom 40 points, where the banner goes.
        for (const char* name : {"btnPause", "itemContainer", "dinosaur"}) {
            engine::Node* node = runner().findNode(name);
            const Vec2 at = node->getParent()->convertToWorldSpace(node->getBoundingBox().origin);
            EXPECT_GE(at.y, 40.0f - 0.01f) << name;
        }
        TearDown();
    }
}

TEST_F(SceneLifecycleTest, ThePausePopupsMenuLeavesAtOnceBeforeAShotAndAsksAfterOne) {
    struct Case {
        bool shot;
        bool answerYes; // to "LEAVE THIS GAME?"
        bool onMenu;
    };
    for (const Case c :
         {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
        SCOPED_TRACE(c.shot ? (c.answerYes ? "shot, yes" : "shot, no") : "no shot");
        startLevelReadyToShoot(1);
        if (c.shot) {
            shoot(static_cast<float>(M_PI / 2));
        }
        runner().keyReleased(engine::EventKeyboard::KeyCode::KEY_MENU);
        runner().step(30);
        auto* pause = dynamic_cast<pellora::SettingPopup*>(topDialog());
        ASSERT_NE(pause, nullptr);
        takeServiceCalls();
        runner().tapNode(*pause->getMenuButton());
        EXPECT_EQ(takeServiceCalls(R"(AnalyticsPlugin.logEvent("Setting")").size(), 1u);
        ASSERT_TRUE(stepUntil([&] { return topDialog() != pause; }));
        if (c.shot) {
            auto* question = dynamic_cast<pellora::QuestionPopup*>(topDialog());
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(question->getMessage(), "LEAVE THIS GAME?");
            runner().step(30);
            runner().tapNode(c.answerYes ? *question->getYesButton() : *question->getNoButton());
        }
        runner().step(30);
        const bool onMenu = runner().findNode("btnEndless") != nullptr;
        EXPECT_EQ(onMenu, c.onMenu);
        EXPECT_EQ(runner().findNode("btnPause") != nullptr, !c.onMenu);
        TearDown();
    }
}

TEST_F(SceneLifecycleTest, TheSwapHintTurns359DegreesEvery4Seconds) {
    startLevel(1);
    engine::Node* hint = runner().findNode("changeItem");
    const float start = hint->getRotation();
    runner().step(120);
    EXPECT_NEAR(hint->getRotation() - start, 359.0f / 2, 0.5f);
}

TEST_F(SceneLifecycleTest, LayoutsResolveTheFourButtonSelectorsOnly) {
    startLevel(1);
    pellora::MainGame* g = game();
    for (const char* selector :
         {"onExitClicked", "onPauseClicked", "onMenuClicked", "onUpClicked"}) {
        EXPECT_TRUE(g->onResolveControlSelector(g, selector).callback) << selector;
    }
    for (const char* selector : {"onNextClicked", "onexitclicked", ""}) {
        EXPECT_FALSE(g->onResolveControlSelector(g, selector).callback) << selector;
    }
    EXPECT_FALSE(g->onResolveControlSelector(nullptr, "onExitClicked").callback);
    EXPECT_FALSE(g->onResolveMenuItemSelector(g, "onExitClicked"));
}

} // namespace
} // namespace gameplay_test
