// The question popup as the desktop shows it: opened from its layout over a game screen in
// the SDL backend's offscreen mode, written to a PNG and checked at chosen pixels (the panel
// and its buttons drawn with their art, the screen beneath dimmed), then answered by a click.
// With PELLORA_SCREENSHOT_COPY naming a file, the PNG is also copied there for a look.
#include "Classes/screens/QuestionPopup.h"
#include "Classes/services/AnalyticHandler.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/sdl/SdlScreenshot.h"
#include "plugins/local/LocalAnalytics.h"
#include "tests/sdl/OffscreenGame.h"
#include "tests/sdl/SdlTestSupport.h"

#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace {

using sdl_test::atlasTexel;
using sdl_test::near;

using engine::Color4B;
using engine::Vec2;

constexpr int kFrameWidth = 480, kFrameHeight = 720; // the 320 × 480 design at 1.5
constexpr float kPixelsPerPoint = 1.5f;
constexpr double kScreenshotSeconds = 0.6; // the slide-in is over at 0.3 s

// The popup is centred on the 320 × 480 screen; its 270 × 190 panel fills its bounds.
const Vec2 kPopupOrigin(160 - 135, 240 - 95);

class QuestionPopupScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen = std::make_unique<sdl_test::OffscreenGame>(
            folder,
            sdl_test::OffscreenFrame{kFrameWidth, kFrameHeight, screenshot, kScreenshotSeconds},
            kPixelsPerPoint);
        ASSERT_TRUE(screen->isReady());
        // Launch as the game does: search paths and atlases for this frame, audio, loaders,
        // and the desktop's analytics.
        ASSERT_TRUE(screen->createContext());
        pellora::AnalyticHandler::setPlugin(std::make_shared<plugins::LocalAnalytics>());
    }

    sdl_test::ScratchFolder folder;
    std::string screenshot = folder.file("question-popup.png");
    std::unique_ptr<sdl_test::OffscreenGame> screen;
};

// A colour under the black background at opacity 200 of 255.
Color4B dimmed(const Color4B& colour) {
    const auto dim = [](uint8_t c) { return static_cast<uint8_t>(c * 55 / 255.0f + 0.5f); };
    return {dim(colour.r), dim(colour.g), dim(colour.b), 255};
}

TEST_F(QuestionPopupScreenshotTest, OpensOverTheGameScreenWithItsArtAndAnswersAClick) {
    // The game screen: its background artwork, stretched over the whole design.
    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("game_background.png");
    ASSERT_NE(background, nullptr);
    background->setAnchorPoint(Vec2(0, 0));
    scene->addChild(background);
    engine::Director::getInstance().runWithScene(scene);
    screen->frames(1);
    // Outside the panel, away from its buttons: above it, and at the lower left.
    const Vec2 spots[] = {{160, 420}, {30, 60}};
    Color4B before[2];
    {
        platform_sdl::SurfacePtr shown = screen->shown();
        ASSERT_TRUE(shown);
        for (int i = 0; i < 2; ++i) {
            before[i] = screen->at(*shown, spots[i]);
        }
    }

    engine::RefPtr<pellora::QuestionPopup> popup = pellora::QuestionPopup::node();
    ASSERT_TRUE(popup);
    popup->setMessage("QUIT GAME?");
    int yes = 0, no = 0;
    popup->addAction(pellora::QuestionPopup::Result::Yes, [&](pellora::CustomDialog* dialog) {
        ++yes;
        dialog->hide();
    });
    popup->addAction(pellora::QuestionPopup::Result::No, [&](pellora::CustomDialog*) { ++no; });
    popup->show(0);
    while (!screen->app().screenshotTaken() && screen->app().gameTime() < 2.0) {
        screen->frames(1);
    }
    ASSERT_TRUE(screen->app().screenshotTaken());
    ASSERT_TRUE(std::filesystem::exists(screenshot));
    if (const char* copy = std::getenv("PELLORA_SCREENSHOT_COPY")) {
        std::filesystem::copy_file(screenshot, copy,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    platform_sdl::SurfacePtr loaded(IMG_Load(screenshot.c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    platform_sdl::SurfacePtr png(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const auto shown = [&](const Vec2& point) { return screen->at(*png, point); };
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(near(shown(spots[i]), dimmed(before[i]), 3)) << "the screen beneath is dimmed";
    }
    // The panel's cream card, left of the message, and the two buttons' bodies.
    EXPECT_TRUE(near(shown(kPopupOrigin + Vec2(40, 60)),
                     atlasTexel("panel_question.png", 40 / 270.0f, 60 / 190.0f), 6));
    EXPECT_TRUE(near(shown(kPopupOrigin + Vec2(81, 1)), atlasTexel("btn_yes.png", 0.5f, 0.24f), 6));
    EXPECT_TRUE(near(shown(kPopupOrigin + Vec2(189, 1)), atlasTexel("btn_no.png", 0.5f, 0.24f), 6));

    // No keeps it open; Yes hides it, and the game screen comes back undimmed.
    screen->click(kPopupOrigin + Vec2(189, 14));
    EXPECT_EQ(no, 1);
    EXPECT_FALSE(popup->isHiding());
    screen->click(kPopupOrigin + Vec2(81, 14));
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(popup->isHiding());
    screen->frames(30);
    EXPECT_EQ(popup->getParent(), nullptr);
    platform_sdl::SurfacePtr after = screen->shown();
    ASSERT_TRUE(after);
    EXPECT_TRUE(near(screen->at(*after, spots[0]), before[0], 3));

    // The desktop's analytics wrote the screen view into the writable folder.
    std::ifstream log(folder.file("analytics.jsonl"));
    std::stringstream lines;
    lines << log.rdbuf();
    EXPECT_NE(lines.str().find(R"("call":"logScreen","name":"QuestionPopup")"), std::string::npos)
        << lines.str();
}

} // namespace
