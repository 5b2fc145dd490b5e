// A window resized while the game runs: the running screen, laid out for the design it started
// with, is shown whole in the new window, as large as it fits and centred, the art filling the
// sides of a wider window, and it still answers where its buttons are drawn. Started at a
// landscape size, the game is 360 points across, centred, with the art beside it.
#include "Classes/screens/MainMenu.h"
#include "Classes/shell/AppDelegate.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Scene.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlScreenshot.h"
#include "tests/sdl/OffscreenGame.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using pellora::AppDelegate;

// The pixel of a design point in the view's frame now, origin at the top-left.
SDL_Point pixelOf(const engine::View& view, const engine::Vec2& point) {
    const engine::Rect& viewport = view.getViewportInPixels();
    return {
        static_cast<int>(viewport.origin.x + point.x * view.getScaleX()),
        static_cast<int>(viewport.origin.y + viewport.size.height - point.y * view.getScaleY())};
}

bool isBlack(const engine::Color4B& c) {
    return c.r < 8 && c.g < 8 && c.b < 8;
}

class WindowResizeTest : public ::testing::Test {
protected:
    void open(int width, int height) {
        game = std::make_unique<sdl_test::OffscreenGame>(
            folder, sdl_test::OffscreenFrame{width, height, "", 0.0, true}, 1.0f);
        ASSERT_TRUE(game->isReady());
        ASSERT_TRUE(game->createContext());
        view()->setDesignWidthRange(AppDelegate::kNarrowestDesignWidth,
                                    AppDelegate::kWidestDesignWidth);
        engine::Director::getInstance().runWithScene(pellora::MainMenu::scene(false));
        game->frames(2);
    }
    void resize(int width, int height) {
        SDL_SetWindowSize(game->app().display().window(), width, height);
        game->frames(2);
        ASSERT_EQ(view()->getFrameSize(), engine::Size(width, height));
    }
    engine::View* view() { return game->app().view(); }
    pellora::MainMenu* menu() {
        engine::Scene* scene = engine::Director::getInstance().getRunningScene();
        return scene ? dynamic_cast<pellora::MainMenu*>(scene->getChildren().front()) : nullptr;
    }
    // The Level button's centre as drawn now.
    SDL_Point levelButton() {
        engine::ControlButton* button = menu()->getLevelButton();
        return pixelOf(*view(), button->getParent()->convertToWorldSpace(button->getPosition()));
    }
    void click(SDL_Point at) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = at.x;
            event.button.y = at.y;
            game->app().handleEvent(event);
            game->frames(1);
        }
    }

    sdl_test::ScratchFolder folder;
    std::unique_ptr<sdl_test::OffscreenGame> game;
};

TEST_F(WindowResizeTest, TheRunningScreenIsShownWholeAndCentredAndAnswersWhereItIsDrawn) {
    open(405, 720); // 270 × 480 points at 1.5 pixels a point
    const engine::Size design = view()->getDesignResolutionSize();
    ASSERT_EQ(design, engine::Size(270, 480));
    struct Case {
        int width, height;
        float scale;   // pixels a point
        bool barOnTop; // the top row of pixels is black
    };
    const Case cases[] = {
        {800, 600, 1.25f, false},
        {300, 900, 300.0f / 270.0f, true},
        {405, 720, 1.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        resize(c.width, c.height);
        EXPECT_EQ(view()->getDesignResolutionSize(), design) << "laid out as it started";
        EXPECT_FLOAT_EQ(view()->getScaleX(), c.scale);
        const engine::Rect& shown = view()->getViewportInPixels();
        EXPECT_NEAR(shown.getMidX(), c.width / 2.0f, 0.5f);
        EXPECT_NEAR(shown.getMidY(), c.height / 2.0f, 0.5f);
        EXPECT_LE(shown.size.width, c.width + 0.5f);
        EXPECT_LE(shown.size.height, c.height + 0.5f);

        platform_sdl::SurfacePtr frame = game->picture("resize-" + std::to_string(c.width) + "x" +
                                                       std::to_string(c.height) + ".png");
        ASSERT_TRUE(frame);
        // The art at the window's left edge, half way up: beside a centred game too.
        EXPECT_FALSE(isBlack(platform_sdl::surfacePixel(*frame, 1, c.height / 2)));
        EXPECT_EQ(isBlack(platform_sdl::surfacePixel(*frame, c.width / 2, 1)), c.barOnTop);
        // The whole menu is on screen and its Level button answers where it is drawn.
        const SDL_Point button = levelButton();
        EXPECT_GT(button.x, 0);
        EXPECT_LT(button.x, c.width);
        EXPECT_FALSE(isBlack(platform_sdl::surfacePixel(*frame, button.x, button.y)));
    }
    click(levelButton());
    EXPECT_TRUE(game->framesUntil([this] { return menu() == nullptr; }))
        << "the Level button starts the game";
}

TEST_F(WindowResizeTest, StartedLandscapeTheGameIs360PointsAcrossCentredWithTheArtBeside) {
    open(800, 600);
    EXPECT_EQ(view()->getDesignResolutionSize(), engine::Size(360, 480));
    EXPECT_FLOAT_EQ(view()->getScaleX(), 1.25f);
    platform_sdl::SurfacePtr frame = game->picture("start-800x600.png");
    ASSERT_TRUE(frame);
    EXPECT_FALSE(isBlack(platform_sdl::surfacePixel(*frame, 1, 300))) << "art beside the game";
    const SDL_Point button = levelButton();
    EXPECT_NEAR(button.x, 400, 2);
}

} // namespace
