// The game context, the delegate that holds it, and the screen base that reaches it.
#include "Classes/shell/Context.h"

#include "Classes/services/Audio.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/BaseLayer.h"
#include "Classes/shell/Edition.h"
#include "Classes/shell/ResourceFolders.h"
#include "Classes/shell/StartupAtlases.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TextureKey.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scheduler/Scheduler.h"
#include "testing/GameRunner.h"
#include "tests/services/LogCapture.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using pellora::AppDelegate;
using pellora::Context;
using pellora::ResourceFolders;

// The art changes strictly above 960 and strictly above 480, and the width plays no part: 961
// gives scale 4 and 960 gives 2, 481 gives 2 and 480 gives 1. A height of 0 falls through to the
// small art instead of failing.
TEST(ResourceFolders, TheFrameHeightAlonePicksTheArt) {
    struct Case {
        float height;
        float scale;
        const char* folder;
    };
    const Case cases[] = {
        {2560, 4.0f, "resources-large"}, // 1440 x 2560
        {1920, 4.0f, "resources-large"}, // 1080 x 1920
        {1280, 4.0f, "resources-large"}, // 720 x 1280
        {961, 4.0f, "resources-large"},  // just above the medium range
        {960, 2.0f, "resources-medium"}, // 540 x 960: 960 is not above 960
        {720, 2.0f, "resources-medium"}, // landscape 1280 x 720: the height decides
        {481, 2.0f, "resources-medium"}, // just above the small range
        {480, 1.0f, "resources-small"},  // 320 x 480: 480 is not above 480
        {0, 1.0f, "resources-small"},    // no frame at all
    };
    for (const Case& c : cases) {
        const ResourceFolders sized = ResourceFolders::forFrameHeight(c.height);
        EXPECT_FLOAT_EQ(sized.contentScale, c.scale) << c.height;
        EXPECT_EQ(sized.folders[0], c.folder) << c.height;
        // The second folder is the first without its ten-character "resources-" prefix, so
        // "resources-large" is followed by "large".
        EXPECT_EQ(sized.folders[1], std::string(c.folder).substr(10)) << c.height;
    }
}

TEST(StartupAtlases, SharedAtlasesThenTheEditionsTheme) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(pellora::startupAtlasNames(0),
              (Names{"control", "sprite", "content", "egg", "game-egg"}));
    EXPECT_EQ(pellora::startupAtlasNames(1),
              (Names{"control", "sprite", "content", "bubble", "game-bubble"}));
    // A number that is neither edition gets the shared atlases and no theme.
    EXPECT_EQ(pellora::startupAtlasNames(2), (Names{"control", "sprite", "content"}));
}

// At 1920 the height is above 960, so the tests on this screen get the large art: content scale 4
// and the resources-large folder. The expected paths below rely on that.
platform_headless::HeadlessOptions largeScreen() {
    platform_headless::HeadlessOptions options;
    options.framePixels = engine::Size(1080, 1920);
    options.resourceRoot = PELLORA_RESOURCE_ROOT;
    return options;
}

class ContextTest : public ::testing::Test {
protected:
    // Built anew for each test and before its body, because Context::create() works on the engine
    // state the runner sets up.
    pellora::testing::GameRunner runner{largeScreen()};
};

TEST_F(ContextTest, InitSetsUpSearchPathsPersistenceAndAudio) {
    Context* context = Context::create();
    // Fatal on failure, as the lines below call through the pointer.
    ASSERT_NE(context, nullptr);
    EXPECT_NE(context->getPersistence(), nullptr);

    // Appended in this order behind the resource root (searched last).
    const std::string root = engine::FileUtils::getInstance().getResourceRoot();
    std::vector<std::string> folders;
    for (const std::string& path : engine::FileUtils::getInstance().getSearchPaths()) {
        // Cutting off the root keeps the expected list independent of where the build lies: the
        // root followed by "fonts/" becomes "fonts/", and the root itself becomes the empty last
        // entry.
        folders.push_back(path.substr(root.size()));
    }
    EXPECT_EQ(folders, (std::vector<std::string>{"fonts/", "layouts/", "sounds/", "tmx/",
                                                 "resources-large/", "large/", ""}));
    EXPECT_FLOAT_EQ(engine::Director::getInstance().getContentScaleFactor(), 4.0f);
    // Audio has to be registered with the scheduler by the context's set-up, since nothing else in
    // this test does it.
    EXPECT_TRUE(engine::Director::getInstance().getScheduler()->isUpdateScheduled(
        pellora::Audio::getInstance()));

    // This edition's atlases are in the cache, their pictures handed to the renderer in the
    // same order; the other edition's theme is not loaded.
    std::vector<std::string> pictures;
    // One walk over the names checks the cache and builds the expected picture list, so the
    // pictures are expected in exactly the order of the atlas names.
    for (const std::string& name : pellora::startupAtlasNames(pellora::CURRENT_ITEM_TYPE)) {
        EXPECT_TRUE(
            engine::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded(name + ".plist"))
            << name;
        pictures.push_back(root + "resources-large/" + name + ".png");
    }
    // An exact match: a picture prepared twice, or one of the other theme, fails here.
    EXPECT_EQ(runner.preparedTextures(), pictures);
    // Edition 1 has the bubble theme, so egg is the one that must be absent; for edition 0 it is
    // the other way round.
    const char* otherTheme = pellora::CURRENT_ITEM_TYPE == 1 ? "egg.plist" : "bubble.plist";
    EXPECT_FALSE(engine::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded(otherTheme));

    // The layouts' class names build the game's classes from now on.
    EXPECT_NE(engine::NodeLoaderLibrary::getInstance().getNodeLoader("QuestionPopup"), nullptr);
}

TEST_F(ContextTest, TheTextureKeyComesFromTheConfigurationInOrderAndIsNeverLogged) {
    // Emptied first, so that a complete key afterwards can only come from the create() below.
    engine::TextureKey::reset();
    pellora_test::LogCapture log;
    ASSERT_NE(Context::create(), nullptr);
    ASSERT_TRUE(engine::TextureKey::isComplete());
    // The committed placeholder key, parts 0 to 3.
    EXPECT_EQ(engine::TextureKey::parts(),
              (std::array<uint32_t, 4>{0x65faa6c5, 0x4e23e3ad, 0xf2f32ba9, 0xdea607dc}));
    // Each part is searched for by itself, so a line that shows even a quarter of the key fails.
    for (const char* part : {"65faa6c5", "4e23e3ad", "f2f32ba9", "dea607dc"}) {
        EXPECT_EQ(log.count(part), 0u) << part;
    }
}

TEST_F(ContextTest, TheDelegateKeepsOneReferenceOnItsContext) {
    AppDelegate delegate;
    EXPECT_EQ(delegate.getContext(), nullptr);
    engine::RefPtr<Context> first(Context::create()); // to watch it after the delegate lets go
    delegate.setContext(first);
    // A baseline instead of a fixed number, because the autorelease pool may still hold its own
    // reference from create(). Only the changes from here on count.
    const uint32_t held = first->getReferenceCount();
    delegate.setContext(first); // the one already held: no change
    EXPECT_EQ(first->getReferenceCount(), held);

    Context* second = Context::create();
    delegate.setContext(second);
    EXPECT_EQ(delegate.getContext(), second);
    // Replacing the context releases the old one exactly once: the delegate's reference is gone,
    // the one held by first remains.
    EXPECT_EQ(first->getReferenceCount(), held - 1);
    // Drops the reference the pool holds from create(). Without this the count below would include
    // it and say nothing about the delegate.
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(second->getReferenceCount(), 1u); // the delegate's alone keeps it alive
    delegate.setContext(nullptr);
}

TEST_F(ContextTest, AScreenBuiltAfterLaunchHasTheApplicationsContext) {
    // Made while no delegate holds a context, so it has none to fetch.
    engine::RefPtr<pellora::BaseLayer> early = pellora::BaseLayer::create();
    EXPECT_EQ(early->getContext(), nullptr);

    AppDelegate delegate;
    AppDelegate::sharedInstance = &delegate;
    // Both the shared delegate and its context have to be in place before the next screen is
    // created, because a screen looks them up once, during init.
    delegate.setContext(Context::create());
    engine::RefPtr<pellora::BaseLayer> screen = pellora::BaseLayer::create();
    EXPECT_EQ(screen->getContext(), delegate.getContext());
    EXPECT_EQ(screen->getAnimationManager(), nullptr);
    EXPECT_EQ(early->getContext(), nullptr); // fetched at init, not later
}

TEST_F(ContextTest, TheAnimationManagerIsHeldWithOneReference) {
    engine::RefPtr<pellora::BaseLayer> screen = pellora::BaseLayer::create();
    engine::RefPtr<engine::TimelinePlayer> player = engine::TimelinePlayer::create(screen.get());
    // The pool must let go of both objects first. Otherwise it would keep the screen alive after
    // the RefPtr is cleared below, and the player's count would not fall back to its starting
    // value.
    engine::AutoreleasePool::current().drain();
    const uint32_t before = player->getReferenceCount();
    screen->setAnimationManager(player.get());
    EXPECT_EQ(player->getReferenceCount(), before + 1);
    // Setting the manager already held must neither take a second reference nor release the one it
    // has.
    screen->setAnimationManager(player.get());
    EXPECT_EQ(player->getReferenceCount(), before + 1);
    screen = nullptr; // the screen's destruction drops its reference
    EXPECT_EQ(player->getReferenceCount(), before);
}

TEST_F(ContextTest, NavigationPopsTheSceneStackOrEnds) {
    auto& director = engine::Director::getInstance();
    // Scene changes are checked only after a step, which gives the director a frame to carry them
    // out.
    auto frame = [&] { runner.step(); };
    engine::Scene* root = engine::Scene::create();
    director.runWithScene(root);
    director.pushScene(engine::Scene::create());
    director.pushScene(engine::Scene::create());
    frame();
    // The screen belongs to no scene and the callbacks get a null sender, so they have to work
    // through the director alone.
    engine::RefPtr<pellora::BaseLayer> screen = pellora::BaseLayer::create();

    // Back takes off one scene: the root and two pushed scenes make three, and two are left.
    screen->menuBackCallback(nullptr);
    frame();
    EXPECT_EQ(director.getSceneStackSize(), 2u);
    // The menu callback returns to the bottom scene and leaves the director running; only the
    // close callback ends it.
    screen->menuMenuCallback(nullptr);
    frame();
    EXPECT_EQ(director.getRunningScene(), root);
    EXPECT_FALSE(director.isEnded());
    screen->menuCloseCallback(nullptr);
    EXPECT_TRUE(director.isEnded());
}

} // namespace
