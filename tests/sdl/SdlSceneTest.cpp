// A fixed scene of the game's own art drawn by the SDL application offscreen, checked at
// chosen pixels: where things are, which way a turn goes, tint and opacity, a colour layer,
// a label and a button. The frame is also written as a PNG beside the build's resources.
#include "engine/director/Director.h"
#include "engine/director/EngineState.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/ClockSource.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlScreenshot.h"
#include "tests/sdl/SdlTestSupport.h"

#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using sdl_test::atlasTexel;
using sdl_test::near;

using engine::Color4B;
using engine::Vec2;

constexpr float kPixelsPerPoint = 1.5f; // a 480 × 720 frame for the 320 × 480 design
const Color4B kBackground(40, 80, 120, 255);

std::string resourceRoot() {
    return PELLORA_RESOURCE_ROOT;
}

class SdlSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string atlas = resourceRoot() + "/resources-medium/bubble.plist";
        ASSERT_TRUE(std::filesystem::exists(atlas)) << "the game's art is not built: " << atlas;
        engine::resetEngineState();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setResourceRoot(resourceRoot());
        files.addSearchPath("resources-medium");
        files.addSearchPath("fonts");
        engine::Director::getInstance().setContentScaleFactor(2.0f);
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("bubble.plist");
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("control.plist");
    }
    // An offscreen application of width × height pixels, silent, writing into the scratch
    // folder, with a screenshot when a path is given.
    void start(int width, int height, const std::string& screenshotPath = "",
               double screenshotTime = 0.0) {
        app = std::make_unique<platform_sdl::SdlApplication>(
            sdl_test::offscreenOptions(folder, {width, height, screenshotPath, screenshotTime}));
        ASSERT_TRUE(app->isReady());
    }
    void TearDown() override {
        engine::resetEngineState();
        app.reset();
    }

    // The pixel shown at a design point.
    Color4B shown(const Vec2& point) {
        if (!frame) {
            frame = platform_sdl::captureRenderer(app->display().renderer());
        }
        return platform_sdl::surfacePixel(*frame, static_cast<int>(point.x * kPixelsPerPoint),
                                          static_cast<int>(720 - point.y * kPixelsPerPoint));
    }

    sdl_test::ScratchFolder folder;
    std::string screenshot =
        (std::filesystem::path(resourceRoot()).parent_path() / "sdl-test-scene.png").string();
    std::unique_ptr<platform_sdl::SdlApplication> app;
    platform_sdl::SurfacePtr frame;
};

// Straight-alpha "over" of a tinted texel on an opaque background.
Color4B over(const Color4B& texel, const engine::Color3B& tint, uint8_t opacity,
             const Color4B& background) {
    const float alpha = texel.a / 255.0f * opacity / 255.0f;
    const auto mix = [&](uint8_t t, uint8_t c, uint8_t b) {
        return static_cast<uint8_t>(t * c / 255.0f * alpha + b * (1 - alpha) + 0.5f);
    };
    return {mix(texel.r, tint.r, background.r), mix(texel.g, tint.g, background.g),
            mix(texel.b, tint.b, background.b), 255};
}

TEST_F(SdlSceneTest, TheTestSceneShowsWhatItDescribes) {
    ASSERT_NO_FATAL_FAILURE(start(480, 720, screenshot));
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(kBackground, 320, 480));

    // A bubble as it is, 30 points wide, centred at (60, 420).
    engine::Sprite* plain = engine::Sprite::createWithSpriteFrameName("item_1.png");
    plain->setPosition(60, 420);
    scene->addChild(plain);

    // A bubble stretched 2 : 0.5 from its lower-left corner, turned 90° clockwise, inside a
    // parent scaled 2 at (160, 300): 30 points wide and 120 tall, hanging below the parent.
    engine::Node* parent = engine::Node::create();
    parent->setPosition(160, 300);
    parent->setScale(2.0f);
    engine::Sprite* turned = engine::Sprite::createWithSpriteFrameName("item_2.png");
    turned->setAnchorPoint(Vec2(0, 0));
    turned->setScaleX(2.0f);
    turned->setScaleY(0.5f);
    turned->setRotation(90.0f);
    parent->addChild(turned);
    scene->addChild(parent);

    // Tinted red at half opacity over the background.
    engine::Sprite* tinted = engine::Sprite::createWithSpriteFrameName("item_1.png");
    tinted->setPosition(260, 420);
    tinted->setColor(engine::Color3B(255, 0, 0));
    tinted->setOpacity(128);
    scene->addChild(tinted);

    // A dark square layer at the lower-left corner.
    engine::LayerColor* square = engine::LayerColor::create(Color4B(10, 10, 10, 255), 40, 40);
    scene->addChild(square);

    engine::Label* label = engine::Label::create("Pellora", "Comfortaa-Regular.ttf", 24);
    label->setTextColor(Color4B(255, 255, 0, 255));
    label->setPosition(160, 60);
    scene->addChild(label);

    engine::ControlButton* button = engine::ControlButton::create(
        "Play", "Comfortaa-Bold.ttf", 18,
        engine::SpriteFrameCache::getInstance().getSpriteFrameByName("btn_wide_green.png"));
    button->setPosition(160, 130);
    scene->addChild(button);

    engine::Director::getInstance().runWithScene(scene);
    app->runFrame(1.0 / 60.0);
    ASSERT_TRUE(app->screenshotTaken());
    ASSERT_TRUE(std::filesystem::exists(screenshot));

    EXPECT_TRUE(near(shown({300, 300}), kBackground)) << "the colour layer fills the screen";
    EXPECT_TRUE(near(shown({20, 20}), Color4B(10, 10, 10, 255))) << "the square, lower left";
    EXPECT_TRUE(near(shown({60, 20}), kBackground));

    EXPECT_TRUE(near(shown({60, 420}), atlasTexel("item_1.png", 0.5f, 0.5f)));
    EXPECT_TRUE(
        near(shown({68, 424}), atlasTexel("item_1.png", 0.5f + 8 / 30.0f, 0.5f + 4 / 30.0f)))
        << "the picture is upright, not mirrored or turned";

    // Turned clockwise the stretched bubble hangs below its corner; counter-clockwise it
    // would stand above it, unturned it would lie to the right.
    for (float along : {-30.0f, 0.0f, 30.0f}) {
        // (175, 240 + along) is on the long axis; the bubble's colour there is the colour
        // a quarter of the way in from its left edge to its right.
        EXPECT_TRUE(near(shown({175, 240 + along}),
                         atlasTexel("item_2.png", 0.5f - along / 120.0f, 0.5f), 8))
            << "on the turned bubble's axis, " << along;
    }
    EXPECT_TRUE(near(shown({175, 360}), kBackground)) << "nothing above the corner";
    EXPECT_TRUE(near(shown({250, 315}), kBackground)) << "nothing right of the corner";

    EXPECT_TRUE(near(shown({260, 420}), over(atlasTexel("item_1.png", 0.5f, 0.5f),
                                             engine::Color3B(255, 0, 0), 128, kBackground)));

    // The label: yellow pixels inside its box, none in a band around it.
    const engine::Rect box = label->getBoundingBox();
    int inside = 0;
    int outside = 0;
    for (float y = box.getMinY() - 10; y <= box.getMaxY() + 10; y += 1 / kPixelsPerPoint) {
        for (float x = box.getMinX() - 10; x <= box.getMaxX() + 10; x += 1 / kPixelsPerPoint) {
            const Color4B c = shown({x, y});
            const bool yellow = c.r > 150 && c.g > 150 && c.b < 100;
            const bool inBox = box.containsPoint(Vec2(x, y));
            inside += yellow && inBox ? 1 : 0;
            outside += yellow && !inBox ? 1 : 0;
        }
    }
    EXPECT_GT(inside, 100) << "the label's text is drawn";
    EXPECT_EQ(outside, 0) << "and stays inside the label's box";

    // The button's picture around its title: a point left of the text.
    const engine::Rect buttonBox = button->getBoundingBox();
    EXPECT_TRUE(
        near(shown({buttonBox.getMinX() + buttonBox.size.width * 0.15f, buttonBox.getMidY()}),
             atlasTexel("btn_wide_green.png", 0.15f, 0.5f), 8));
    // Its title is drawn over the middle: the middle differs from the bare picture.
    bool titleShown = false;
    for (float x = buttonBox.getMidX() - 12; x < buttonBox.getMidX() + 12; x += 0.5f) {
        const float u = (x - buttonBox.getMinX()) / buttonBox.size.width;
        titleShown = titleShown || !near(shown({x, buttonBox.getMidY()}),
                                         atlasTexel("btn_wide_green.png", u, 0.5f), 40);
    }
    EXPECT_TRUE(titleShown);
}

TEST_F(SdlSceneTest, DisplayStatsShowTheFrameRateInTheLowerLeftCorner) {
    ASSERT_NO_FATAL_FAILURE(start(480, 720));
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(Color4B(255, 0, 0, 255), 320, 480));
    engine::Director::getInstance().runWithScene(scene);
    const auto whitePixels = [this] {
        frame = platform_sdl::captureRenderer(app->display().renderer());
        int white = 0;
        for (float y = 0; y < 30; y += 0.5f) {
            for (float x = 0; x < 80; x += 0.5f) {
                const Color4B c = shown({x, y});
                white += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
            }
        }
        return white;
    };
    app->runFrame(1.0 / 60.0);
    EXPECT_EQ(whitePixels(), 0);
    engine::Director::getInstance().setDisplayStats(true);
    app->runFrame(1.0 / 60.0);
    EXPECT_GT(whitePixels(), 20);
    EXPECT_TRUE(near(shown({300, 470}), Color4B(255, 0, 0, 255))) << "only the corner";
}

TEST_F(SdlSceneTest, AnOffscreenRunPlaysGameTimeFrameByFrameAndEndsAfterItsScreenshot) {
    const std::string halfSecond = folder.file("half-second.png");
    ASSERT_NO_FATAL_FAILURE(start(320, 480, halfSecond, 0.5));
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(kBackground, 320, 480));
    int updates = 0;
    scene->schedule([&updates](float) { ++updates; }, 0.0f, "count");
    engine::Director::getInstance().runWithScene(scene);
    const int64_t start = engine::Platform::clock().monotonicMicroseconds();

    EXPECT_EQ(app->run(), 0);
    EXPECT_TRUE(engine::Director::getInstance().isEnded());
    EXPECT_TRUE(std::filesystem::exists(halfSecond));
    EXPECT_NEAR(app->gameTime(), 0.5, 1.0 / 60.0);
    EXPECT_NEAR(engine::Platform::clock().monotonicMicroseconds() - start, 500000, 17000)
        << "offscreen, the clock advances by the frames drawn";
    EXPECT_NEAR(updates, 30, 1);
}

} // namespace
