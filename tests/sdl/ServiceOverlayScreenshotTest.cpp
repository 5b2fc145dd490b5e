// The desktop's service simulations as a player meets them, in the SDL backend's offscreen
// mode with the real layouts and art, each reached from the game: the banner in a Level game,
// the interstitial after a win, the rewarded video from the skip offer (watched to the end and
// closed early), the games sign-in, the leaderboard panel and the share toast from the pause
// popup's buttons, and the review dialog after the tenth win. Each is checked at chosen pixels and
// answered by clicks; with PELLORA_SCREENSHOT_DIR naming a folder, every picture is also written
// there for a look.
#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/FailureCounts.h"
#include "Classes/gameplay/MainGame.h"
#include "Classes/gameplay/MainGameLevel.h"
#include "Classes/screens/QuestionPopup.h"
#include "Classes/screens/SettingPopup.h"
#include "Classes/services/PlayServiceHandler.h"
#include "Classes/services/ReviewUtils.h"
#include "Classes/shell/Edition.h"
#include "Classes/shell/GameConfig.h"
#include "Classes/shell/GameEvents.h"
#include "Classes/shell/PluginUtils.h"
#include "Classes/shell/StoredData.h"
#include "engine/director/Director.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sdl/SdlScreenshot.h"
#include "plugins/local/LocalPlugins.h"
#include "plugins/local/OverlayModal.h"
#include "testing/EmptyBoard.h"
#include "tests/sdl/OffscreenGame.h"
#include "tests/sdl/SdlTestSupport.h"

#include <SDL.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

using engine::Color4B;
using engine::Vec2;
using sdl_test::near;

constexpr int kFrameWidth = 480, kFrameHeight = 720; // the 320 × 480 design at 1.5
constexpr float kPixelsPerPoint = 1.5f;

// The simulations' colours (plugins/local/OverlayStyle.h).
const Color4B kBanner(250, 206, 70, 255);
const Color4B kAdBackground(24, 28, 40, 255);
const Color4B kCard(255, 247, 227, 255);
const Color4B kButton(72, 156, 230, 255);

// The game's green pill (btn_wide_green.png) under a dialog's first answer.
bool isGreenPill(const Color4B& c) {
    return c.g > c.r + 40 && c.g > c.b + 40;
}

// The first node of that class in the tree, depth first.
template <typename T>
engine::Node* findOfClass(engine::Node* node) {
    if (!node || dynamic_cast<T*>(node)) {
        return node;
    }
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* found = findOfClass<T>(child)) {
            return found;
        }
    }
    return nullptr;
}

// The settings popup's share button (top row, right) and leaderboard button (the right well),
// where SettingPopup.layout puts them.
const Vec2 kShareButton(214, 264);
const Vec2 kLeaderboardButton(214, 186);

// The question popup's Yes button, the first of its buttons.
engine::Node* findYes(engine::Node* node) {
    if (dynamic_cast<pellora::QuestionPopup*>(node)) {
        engine::Node* found = nullptr;
        std::function<void(engine::Node*)> walk = [&](engine::Node* each) {
            for (engine::Node* child : each->getChildren()) {
                if (!found && dynamic_cast<engine::ControlButton*>(child)) {
                    found = child;
                }
                walk(child);
            }
        };
        walk(node);
        return found;
    }
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* found = findYes(child)) {
            return found;
        }
    }
    return nullptr;
}

Vec2 questionYes() {
    engine::Node* yes = findYes(engine::Director::getInstance().getRunningScene());
    EXPECT_NE(yes, nullptr) << "the skip offer is up";
    return yes ? yes->getParent()->convertToWorldSpace(yes->getPosition()) : Vec2();
}

class ServiceOverlayScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen = std::make_unique<sdl_test::OffscreenGame>(
            folder, sdl_test::OffscreenFrame{kFrameWidth, kFrameHeight, "", 0.0}, kPixelsPerPoint);
        ASSERT_TRUE(screen->isReady());
        ASSERT_TRUE(screen->createContext());
    }

    // The desktop's services with the ad simulations on and the given switches over the
    // configuration file's.
    void startServices(const std::map<std::string, plugins::SimulationSwitch>& switches = {}) {
        plugins::ServiceConfig config =
            pellora::GameConfig::shared().serviceConfig(pellora::CURRENT_ITEM_TYPE);
        config.adSimulations = true;
        for (const auto& [key, value] : switches) {
            config.simulations[key] = value;
        }
        pellora::PluginUtils::install(plugins::makeLocalPlugins(config));
        pellora::PluginUtils::initialize();
    }
    void startLevelGame() {
        pellora::data::CurrentLevel.set(3);
        engine::Director::getInstance().runWithScene(pellora::MainGame::Level::scene());
        screen->frames(1);
        ASSERT_NE(pellora::MainGame::getInstance(), nullptr);
    }

    // The middle of a node of the overlay, found by name.
    Vec2 centreOf(const std::string& name) {
        engine::Node* node = platform_headless::HeadlessRunner::findNode(
            *engine::Director::getInstance().getOverlay(), name);
        EXPECT_NE(node, nullptr) << name;
        if (!node) {
            return {};
        }
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    // A button of the settings popup on screen, by its place in the popup's layout.
    static Vec2 settingButton(const Vec2& inLayout) {
        engine::Node* popup =
            findOfClass<pellora::SettingPopup>(engine::Director::getInstance().getRunningScene());
        EXPECT_NE(popup, nullptr) << "the settings popup is up";
        return popup ? popup->convertToWorldSpace(inLayout) : Vec2();
    }
    // The middle of a button of the running scene (its popups included), found by name.
    Vec2 buttonCentre(const std::string& name) {
        engine::Node* button = platform_headless::HeadlessRunner::findNode(
            *engine::Director::getInstance().getRunningScene(), name);
        EXPECT_NE(button, nullptr) << name;
        return button ? button->getParent()->convertToWorldSpace(button->getPosition()) : Vec2();
    }
    bool onOverlay(const std::string& name) {
        return platform_headless::HeadlessRunner::findNode(
                   *engine::Director::getInstance().getOverlay(), name) != nullptr;
    }
    // Takes every egg off the board, as the last shot of a won level does.
    static void clearBoard() {
        pellora::MainGame* game = pellora::MainGame::getInstance();
        pellora::testing::takeEveryEggOff(*game);
        game->getMatrixManager()->resetLevel();
    }

    void skipOfferVideo(bool watched);

    sdl_test::ScratchFolder folder;
    std::unique_ptr<sdl_test::OffscreenGame> screen;
};

TEST_F(ServiceOverlayScreenshotTest, TheBannerComesInAGameAndTheInterstitialAfterAWin) {
    startServices();
    startLevelGame();
    ASSERT_TRUE(screen->framesUntil([&] { return onOverlay("banner"); }, 200))
        << "the game shows its banner 2 s after it starts";
    const platform_sdl::SurfacePtr banner = screen->picture("service-banner.png");
    EXPECT_TRUE(near(screen->at(*banner, {8, 4}), kBanner, 3)) << "the strip along the bottom";
    EXPECT_TRUE(near(screen->at(*banner, {312, 36}), kBanner, 3));
    EXPECT_FALSE(near(screen->at(*banner, {8, 44}), kBanner, 30)) << "and no higher than 40 points";

    clearBoard();
    pellora::event::LEVEL_CLEAR_EVENT.dispatch();
    ASSERT_TRUE(screen->framesUntil([&] { return onOverlay("Interstitial ad"); }, 300))
        << "the win's popup, then the interstitial";
    EXPECT_FALSE(onOverlay("banner")) << "the banner is hidden for it";
    screen->frames(2);
    const platform_sdl::SurfacePtr interstitial = screen->picture("service-interstitial.png");
    EXPECT_TRUE(near(screen->at(*interstitial, {40, 100}), kAdBackground, 3)) << "the whole screen";
    EXPECT_TRUE(near(screen->at(*interstitial, centreOf("Close") + Vec2(-30, -10)), kButton, 3));
    screen->click(centreOf("Close"));
    EXPECT_FALSE(onOverlay("Interstitial ad"));
    EXPECT_EQ(pellora::data::CurrentLevel.get(), 4);
}

// The third loss of a level offers to skip it for a video: yes, then the video is watched to
// the end or closed early.
void ServiceOverlayScreenshotTest::skipOfferVideo(bool watched) {
    // No interstitial after the loss, so the skip offer is what comes up.
    startServices({{"admob.interstitial", plugins::SimulationSwitch::Off},
                   {"host.interstitial", plugins::SimulationSwitch::Off}});
    startLevelGame();
    pellora::FailureCounts::increase(3);
    pellora::FailureCounts::increase(3);
    pellora::event::SHOW_LEVEL_FAIL_SPR.dispatch();
    screen->frames(90); // the fail popup, then the question slide in
    screen->click(questionYes());
    ASSERT_TRUE(screen->framesUntil([&] { return onOverlay("Rewarded video"); }, 60));
    screen->frames(watched ? 150 : 30);
    if (watched) {
        const platform_sdl::SurfacePtr video = screen->picture("service-video.png");
        EXPECT_TRUE(near(screen->at(*video, {40, 100}), kAdBackground, 3)) << "the whole screen";
        screen->frames(160); // the countdown of 5 s runs out
        screen->picture("service-video-earned.png");
    }
    screen->click(centreOf("Close"));
    EXPECT_FALSE(onOverlay("Rewarded video"));
    screen->frames(60);
    EXPECT_EQ(pellora::data::CurrentLevel.get(), watched ? 4 : 3)
        << "the level is skipped only for a watched video";
}

TEST_F(ServiceOverlayScreenshotTest, TheSkipOfferVideoWatchedToTheEndSkipsTheLevel) {
    skipOfferVideo(true);
}

TEST_F(ServiceOverlayScreenshotTest, TheSkipOfferVideoClosedEarlySkipsNothing) {
    skipOfferVideo(false);
}

TEST_F(ServiceOverlayScreenshotTest, ThePausePopupSignsInShowsTheBoardAndShares) {
    startServices();
    startLevelGame();
    screen->click(buttonCentre("btnPause"));
    screen->frames(40); // the settings popup slides in

    // Signed out, the leaderboard button starts the sign-in only.
    screen->click(settingButton(kLeaderboardButton));
    ASSERT_TRUE(onOverlay("Pellora Games"));
    screen->frames(2);
    const platform_sdl::SurfacePtr signIn = screen->picture("service-sign-in.png");
    EXPECT_TRUE(isGreenPill(screen->at(*signIn, centreOf("Sign in") + Vec2(-60, 0))));
    EXPECT_TRUE(near(screen->at(*signIn, centreOf("Pellora Games") + Vec2(0, -40)), kCard, 3));
    screen->click(centreOf("Sign in"));
    EXPECT_TRUE(pellora::PlayServiceHandler::getInstance()->isLogin());

    // The sign-in went through: the level is submitted and the board shows.
    screen->frames(2);
    ASSERT_TRUE(onOverlay("Leaderboard: Level"));
    screen->frames(2);
    const platform_sdl::SurfacePtr board = screen->picture("service-leaderboard.png");
    EXPECT_TRUE(near(screen->at(*board, centreOf("Close") + Vec2(-110, 30)), kCard, 3));
    screen->click(centreOf("Close"));
    EXPECT_FALSE(onOverlay("Leaderboard: Level"));

    screen->click(settingButton(kShareButton));
    ASSERT_TRUE(onOverlay("toast"));
    screen->frames(2);
    const platform_sdl::SurfacePtr toast = screen->picture("service-share-toast.png");
    const Color4B dark = screen->at(*toast, centreOf("toast") + Vec2(-140, 0));
    EXPECT_LT(dark.r + dark.g + dark.b, 3 * 60) << "the toast's dark box";
    screen->frames(160);
    EXPECT_FALSE(onOverlay("toast")) << "gone after 2.5 s";
}

TEST_F(ServiceOverlayScreenshotTest, TheTenthWinAsksForAReview) {
    startServices();
    pellora::data::CompleteCounter.set(10);
    startLevelGame();
    clearBoard();
    pellora::event::LEVEL_CLEAR_EVENT.dispatch();
    ASSERT_TRUE(screen->framesUntil([&] { return onOverlay("Enjoying Pellora?"); }, 300))
        << "the win's popup, then the review prompt in place of an interstitial";
    EXPECT_FALSE(onOverlay("Interstitial ad"));
    screen->frames(2);
    const platform_sdl::SurfacePtr review = screen->picture("service-review.png");
    EXPECT_TRUE(isGreenPill(screen->at(*review, centreOf("Rate now") + Vec2(-60, 0))));
    screen->click(centreOf("No thanks"));
    EXPECT_FALSE(onOverlay("Enjoying Pellora?"));
    screen->frames(2);
    EXPECT_EQ(pellora::ReviewUtils::storedState(), pellora::ReviewUtils::ReviewState::Declined);
}

} // namespace
